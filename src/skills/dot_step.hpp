// How long the eye exercise's dot stays on a cell: the time a reader at the
// pacing speed spends on one character, 60 / (6 x speed) seconds (a
// standard word is six characters with its space). At 4000 words a minute
// a 78-cell row takes 0.195 s, at 50 words a minute 15.6 s.
#pragma once

#include <cstdint>

#include "shell/session.hpp"
#include "skills/exercise_timing.hpp"

namespace kestrave {

// The dwell of one cell at a delay setting, in microseconds.
std::int64_t dot_dwell_us(int delay_setting);

// The run's schedule: when the current cell's dwell ends. Each cell's end
// follows the one before, so the time a poll oversleeps is made up on the
// next cells and a row takes what the speed says.
struct DotSchedule {
  std::int64_t cell_end_us = 0;
};

// Starts the schedule at the present moment.
DotSchedule start_dot_schedule(Session& s);

// Holds the dot on its cell for one dwell at the speed in force when the
// step begins (so F3 and F4 act from the next cell), reading the keyboard
// meanwhile (each read sleeps until a key comes or the dwell ends) and
// applying the pacing keys. A pause does not count against the dwell. Esc
// ends the step at once and stays in the pacing key.
void dot_step(Session& s, Pacing& pacing, DotSchedule& schedule);

}  // namespace kestrave
