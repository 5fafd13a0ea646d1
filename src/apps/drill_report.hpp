// The end of a reading drill, from the readings: the text measured, the
// self-rating, and the reading and comprehension report of the drill's kind.
#pragma once

#include "shell/run_state.hpp"

namespace kestrave {

// kind is 'D', 'U' or 'P'; seconds are those of the drill's measured stage.
void drill_report(Trainer& t, char kind, float seconds);

}  // namespace kestrave
