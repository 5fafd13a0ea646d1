// The text-measure entry: the student measures a printed text (words per
// line, lines per inch, inches of text) and the trainer works out its
// words. The off-computer reading and the reading drills use it.
#pragma once

#include "shell/run_state.hpp"

namespace kestrave {

// words per line x lines per inch x inches, rounded to a whole number.
float measured_words(float words_per_line, float lines_per_inch, float inches);

// Asks for the three values until each is in range and the student wants
// no changes; returns the words. It cannot be left any other way.
float text_measure_entry(Trainer& t);

}  // namespace kestrave
