// DRILLS > Push Down Drill, Push Up Drill and Power Drill: reading done on
// paper in timed stages, the trainer showing each stage and its goal time
// and timing it. Once started a drill runs through all its stages and its
// report; nothing leaves it early.
#pragma once

#include <functional>

#include "shell/run_state.hpp"
#include "student/exercise_kind.hpp"

namespace kestrave {

// What follows the last stage: the measure of the text read, the
// self-rating and the reading and comprehension report of the drill's
// exercise kind, with the seconds of the drill's measured stage. It
// returns once the report is stored.
using DrillReport = std::function<void(Trainer&, ExerciseKind kind, float seconds)>;

void push_down_drill(Trainer& t, const DrillReport& report);
void push_up_drill(Trainer& t, const DrillReport& report);
void power_drill(Trainer& t, const DrillReport& report);

}  // namespace kestrave
