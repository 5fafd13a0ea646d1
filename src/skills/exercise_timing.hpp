// The exercise clock's screens and timing: the clock and goal-time lines,
// the timed stage (F3 start, F4 stop, F5 pause), the delay setting and the
// speed figure, the pacing keys, and the wait while a line of the window
// reading is shown.
#pragma once

#include <string>

#include "shell/run_state.hpp"

namespace kestrave {

// "CLOCK    : 00 MIN  00 SEC" at (22, 27); minutes at column 38, seconds at 46.
void clock_line(Trainer& t);
// "GOAL TIME: 00 MIN  00 SEC" at (20, 27), then the clock line.
void goal_time_line(Trainer& t);

// Times one stage of at most stage_minutes. Leaves the measured seconds in
// the run state's elapsed seconds (never below 0.001; at least 0.02 when
// Off Computer stops by F4) and returns them.
float timed_stage(Trainer& t, double stage_minutes);

// The delay setting for a typed speed in words a minute.
int delay_for_speed(double words_per_minute);
int pacing_speed(int delay_setting);
// The pacing speed at (23, 33), in the standard number form.
void speed_figure(Trainer& t);
// Applies a key read while text or the dot moves: F3 faster, F4 slower,
// F5 pause until F5 again.
void pacing_keys(Trainer& t, const std::string& key);

// Shows a window line for as long as the pacing speed says: (words / lines)
// x 60 / speed seconds, the speed as it stands at each moment, so F3 and F4
// act on the line being shown. Keys read meanwhile go through the pacing keys.
void window_line_wait(Trainer& t, double words, double lines);

}  // namespace kestrave
