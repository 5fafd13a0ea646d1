// The end of a reading drill, from the readings: the text measured, the
// self-rating, and the reading and comprehension report of the drill's kind.
#pragma once

#include "shell/run_state.hpp"
#include "student/exercise_kind.hpp"

namespace kestrave {

// kind is a drill's; seconds are those of the drill's measured stage.
void drill_report(Trainer& t, ExerciseKind kind, float seconds);

}  // namespace kestrave
