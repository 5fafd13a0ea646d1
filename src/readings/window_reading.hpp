// The window reading: one 60-character line at a time in a framed window,
// each shown for as long as the pace says, F3 / F4 / F5 live. Each line's
// sample is the pace in force when the line ended.
#pragma once

#include "readings/reading_files.hpp"
#include "readings/report_preparation.hpp"
#include "shell/run_state.hpp"

namespace kestrave {

// The typed start speed rounded to the nearest multiple of 50 (halves
// upward), as a delay setting: 124 gives 78 (100 words a minute), 125 77.
int start_delay_setting(double typed_speed);

// Asks the start speed, counts down and shows the reading's lines.
SpeedSamples window_reading(Trainer& t, const OnScreenReading& reading);

}  // namespace kestrave
