// The list F1 shows at the reading-number question: the readings of the
// question's range as drive A holds them (number, title or first words,
// words, quizzes), the day the student last read each from the progress
// records, and the first one not read yet marked.
#pragma once

#include "readings/reading_selection.hpp"
#include "shell/run_state.hpp"

namespace kestrave {

// Shows the list in the work area until a key, then puts back what the work
// area showed; the caller asks its question again.
void show_reading_list(Trainer& t, const ReadingRange& range);

}  // namespace kestrave
