// The exercise clock's screens and timing: the clock and goal-time lines,
// the timed stage (F3 start, F4 stop, F5 pause), the delay setting and the
// speed figure, the pacing keys, and the wait while a line of the window
// reading is shown.
#pragma once

#include <string>

#include "shell/key_help.hpp"
#include "shell/session.hpp"

namespace kestrave {

// "CLOCK    : 00 MIN  00 SEC" at (22, 27); minutes at column 38, seconds at 46.
void clock_line(Session& s);
// "GOAL TIME: 00 MIN  00 SEC" at (20, 27), then the clock line.
void goal_time_line(Session& s);

// What F4 takes as the stage's time: the drills the seconds the clock
// shows (rounded to the nearest, plus 0.001), the off-computer reading the
// same seconds, at least 0.02. The clock line shows them as the stage stops. A stage that runs out has run
// its length on the clock, and counts it (plus 0.001): a minute's stage
// ends as its clock shows 01 MIN 00 SEC and counts 60.001 seconds.
enum class StageStop { by_drill_seconds, by_clock_seconds };

// Times one stage of at most stage_minutes and returns the measured
// seconds, never below 0.001. Esc, before F3 or while the clock runs, asks
// whether to end the exercise; the clock is held while it asks.
float timed_stage(Session& s, double stage_minutes, StageStop stop);

// The pace of a paced exercise (the eye exercise, the window reading): each
// keeps one while it runs.
struct Pacing {
  // 0-79: the speed is 4000 - 50 x setting words a minute.
  int delay_setting = 0;
  // The key a pacing wait read last (empty after the end question was
  // answered to go on).
  std::string key;
  // The key-help line shown again after a pause.
  KeyHelp help_line = KeyHelp::paced;
  // When the last window line's time ran out: the next line follows on
  // from there.
  std::int64_t line_end_us = 0;
};

// The delay setting for a typed speed in words a minute: the speed is
// rounded to the nearest step of 50 (halves upward), so that the speed the
// setting gives is the typed one rounded, never the next step above it.
int delay_for_speed(double words_per_minute);
int pacing_speed(int delay_setting);
// The pacing speed at (23, 33), in the standard number form.
void speed_figure(Session& s, const Pacing& pacing);
// Applies a key read while text or the dot moves: F3 faster, F4 slower,
// F5 pause until F5 again, Esc the end question (Y leaves the exercise).
void pacing_keys(Session& s, Pacing& pacing, const std::string& key);

// Shows a window line for as long as the pacing speed says: (words / lines)
// x 60 / speed seconds, the speed as it stands at each moment, so F3 and F4
// act on the line being shown. Keys read meanwhile go through the pacing
// keys. Lines that follow each other keep one running time: each ends a
// line's time after the end of the one before, however late a wait woke.
void window_line_wait(Session& s, Pacing& pacing, double words, double lines);

}  // namespace kestrave
