// The window reading's lines keep one running time: each line ends a line's
// time after the end of the one before, so a late wake is taken off the
// next line and a reading of many lines lasts what its speed says.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/keys.hpp"
#include "skills/dot_step.hpp"
#include "skills/exercise_timing.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

struct Reading {
  Reading() { m.scripted_keyboard().idle_limit_us = 3'600'000'000; }
  FakeMachine m;
  Trainer t{m};
  Pacing pacing;
  std::int64_t now() { return m.virtual_time().now_us(); }
  // One line of 10 words (300 words in 30 lines).
  void line() { window_line_wait(t, pacing, 300, 30); }
};

// A terminal that takes 1.3 ms to take each new line: the lines still end
// on the reading's schedule, not 1.3 ms later each.
TEST(WindowPacing, LateStartsAreTakenOffTheNextLine) {
  for (const int setting : {0, 39, 40, 78}) {
    Reading r;
    r.pacing.delay_setting = setting;
    const double line_us = 10 * 60e6 / (4000 - 50 * setting);
    const std::int64_t start = r.now() + 1300;  // the first line is shown
    for (int i = 1; i <= 30; ++i) {
      r.m.virtual_time().advance_us(1300);
      r.line();
      EXPECT_NEAR(static_cast<double>(r.now() - start), i * line_us, 1.0 * i) << setting << " line " << i;
    }
  }
}

// No wait outlasts the line's end: every line of a reading at 2050 words a
// minute (0.2927 s a line, not a whole number of poll periods) ends on its
// microsecond.
TEST(WindowPacing, AWaitNeverSleepsPastTheLinesEnd) {
  Reading r;
  r.pacing.delay_setting = 39;
  const std::int64_t start = r.now();
  for (int i = 1; i <= 30; ++i) {
    r.line();
    EXPECT_NEAR(static_cast<double>(r.now() - start), i * 600e6 / 2050, 1.0 * i) << i;
  }
}

// After a pause the next line starts when the pause ends and lasts a whole
// line: the reading does not rush the lines the pause held up.
TEST(WindowPacing, AfterAPauseTheNextLineStartsAfresh) {
  Reading r;
  r.pacing.delay_setting = 40;  // 0.3 s a line
  r.pacing.help_line = KeyHelp::paced_window;
  r.m.press(keys::f5, 100'000).press(keys::f5, 10'000'000);
  const std::int64_t start = r.now();
  r.line();  // the pause lets this line's time run out
  EXPECT_EQ(r.now() - start, 10'100'000);
  r.line();
  EXPECT_EQ(r.now() - start, 10'400'000);
  EXPECT_EQ(r.m.screen().text_at(25, 3, 36), "<F3> FASTER  <F4> SLOWER  <F5> PAUSE");
}

// F4 a third of the way into a line: the rest of the line at the slower
// speed, and the next line follows on from that end.
TEST(WindowPacing, ASpeedChangeMidLineKeepsTheRunningTime) {
  Reading r;
  r.pacing.delay_setting = 40;  // 2000 words a minute, 0.3 s a line
  r.m.press(keys::f4, 100'000);
  const std::int64_t start = r.now();
  r.line();
  const double first_us = 100'000 + (2.0 / 3) * 600e6 / 1950;
  EXPECT_NEAR(static_cast<double>(r.now() - start), first_us, 1.0);
  r.line();
  EXPECT_NEAR(static_cast<double>(r.now() - start), first_us + 600e6 / 1950, 2.0);
  EXPECT_EQ(r.pacing.delay_setting, 41);
}

// A dot step that starts behind its schedule (the program was held up for
// less than the lag it makes up) still reads the keyboard once: that read
// is what brings the terminal up to date, so the dot is shown, if briefly.
TEST(DotPacing, AStepBehindItsScheduleStillShowsItsDot) {
  Reading r;
  DotSchedule schedule = start_dot_schedule(r.t);
  r.m.virtual_time().advance_us(6000);  // more than a dwell at 4000 words a minute
  const std::int64_t waits = r.m.scripted_keyboard().waits();
  dot_step(r.t, r.pacing, schedule);
  EXPECT_EQ(r.m.scripted_keyboard().waits(), waits + 1);
  EXPECT_EQ(schedule.cell_end_us, r.now() - 6000 + 2500);  // the schedule keeps its time
}

}  // namespace
}  // namespace kestrave
