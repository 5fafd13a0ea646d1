#include <gtest/gtest.h>

#include "platform/keys.hpp"
#include "shell/end_question.hpp"
#include "skills/exercise_timing.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using testing::second_us;
using testing::tones_at;

struct TimingRun {
  FakeMachine m;
  Trainer t{m};
  Pacing pacing;
  std::string at(int r, int c, int n) { return m.screen().text_at(r, c, n); }
  std::int64_t now() { return m.virtual_time().now_us(); }
};

// A stage left to run out lasts the time its seconds say (to a tick, 0.3 %
// of the shortest), and its clock line shows that time at the end.
TEST(TimedStage, ALeftStageLastsWhatItCountsAndTheClockShowsIt) {
  const struct {
    double minutes;
    float seconds;
    const char* minutes_shown;
    const char* seconds_shown;
  } cases[] = {
      {1, 60.001f, "01", "00"},    {0.75, 45.001f, "00", "45"}, {0.5, 30.001f, "00", "30"},
      {0.33, 19.801f, "00", "20"}, {1.5, 90.001f, "01", "30"},  {2, 120.001f, "02", "00"},
  };
  for (const auto& c : cases) {
    TimingRun r;
    r.m.press(keys::f3);
    const auto start = r.now() + FakeMachine::default_key_delay_us;  // when F3 comes
    EXPECT_FLOAT_EQ(timed_stage(r.t, c.minutes, StageStop::by_drill_seconds), c.seconds) << c.minutes;
    EXPECT_NEAR(static_cast<double>(r.now() - start) / 1e6, c.seconds, c.seconds * 0.003) << c.minutes;
    EXPECT_EQ(r.at(22, 38, 2), c.minutes_shown) << c.minutes;
    EXPECT_EQ(r.at(22, 46, 2), c.seconds_shown) << c.minutes;
    EXPECT_EQ(tones_at(r.m, 800), 100) << c.minutes;
  }
}

TEST(TimedStage, StopsAndFloorsAsItIsTold) {
  const struct {
    StageStop stop;
    std::int64_t stop_after_us;
    float seconds;
  } cases[] = {
      {StageStop::by_drill_seconds, 10 * second_us, 10.001f},  // 182 ticks
      {StageStop::by_drill_seconds, 100'000, 0.001f},
      {StageStop::by_drill_seconds, 55'600'000, 56.001f},  // the clock shows 56
      {StageStop::by_drill_seconds, 55'400'000, 55.001f},
      {StageStop::by_clock_seconds, 90'600'000, 91.0f},  // the clock text rounds
      {StageStop::by_clock_seconds, 400'000, 0.02f},
  };
  for (const auto& c : cases) {
    TimingRun r;
    r.m.press(keys::f3).press(keys::f4, c.stop_after_us);
    const double minutes = c.stop == StageStop::by_clock_seconds ? 4800 : 1;
    EXPECT_FLOAT_EQ(timed_stage(r.t, minutes, c.stop), c.seconds) << c.stop_after_us;
    EXPECT_EQ(tones_at(r.m, 500), 1);
    // The clock line shows the seconds counted.
    const int shown = static_cast<int>(c.seconds) % 60;
    EXPECT_EQ(r.at(22, 46, 2), (shown < 10 ? "0" : "") + std::to_string(shown)) << c.stop_after_us;
  }
}

// Esc while the stage runs holds the clock and asks on the prompt line; N
// (any key but Y) puts the prompt line back and the stage goes on, the
// question's time not counted; Y ends the exercise. Esc before F3 asks too.
TEST(TimedStage, EscAsksWhetherToEndAndHoldsTheClock) {
  TimingRun r;
  r.m.press(keys::esc).press("n").press(keys::f3).press(keys::esc, 20 * second_us);
  r.m.press("n", 30 * second_us).press(keys::f4, 10 * second_us);
  std::vector<std::string> prompt_lines;
  std::string help_line_at_question;
  r.m.scripted_keyboard().on_take = [&](const std::string& key) {
    prompt_lines.push_back(r.at(2, 3, 40));
    if (key == "n" && help_line_at_question.empty()) help_line_at_question = r.at(25, 3, 33);
  };
  EXPECT_FLOAT_EQ(timed_stage(r.t, 1, StageStop::by_drill_seconds), 30.001f);
  const std::string question = "DO YOU WANT TO END THIS EXERCISE?(Y/N)  ";
  const std::string command_keys = "USE THE COMMAND KEYS SHOWN BELOW        ";
  EXPECT_EQ(prompt_lines,
            (std::vector<std::string>{command_keys, question, command_keys, command_keys, question, command_keys}));
  EXPECT_EQ(help_line_at_question, std::string(33, ' '));
  EXPECT_EQ(r.at(25, 3, 33), "<F3> START  <F4> STOP  <F5> PAUSE");
  EXPECT_EQ(r.at(22, 46, 2), "30");
  EXPECT_EQ(tones_at(r.m, 200), 0);  // Esc is no wrong key now

  for (const char* yes : {"Y", "y"}) {
    TimingRun ended;
    ended.m.press(keys::f3).press(keys::esc, 20 * second_us).press(yes);
    EXPECT_THROW(timed_stage(ended.t, 1, StageStop::by_clock_seconds), ExerciseEnded);
    EXPECT_EQ(ended.at(2, 2, 78), std::string(78, ' '));
  }
}

TEST(TimedStage, OnlyF3Starts) {
  TimingRun r;
  r.m.press("x").press(keys::f1).press(keys::f4).press(keys::f3).press(keys::f4, second_us);
  EXPECT_FLOAT_EQ(timed_stage(r.t, 1, StageStop::by_drill_seconds), 1.001f);
  EXPECT_EQ(tones_at(r.m, 200), 3);
  EXPECT_EQ(tones_at(r.m, 300), 1);
  EXPECT_EQ(r.at(25, 3, 33), "<F3> START  <F4> STOP  <F5> PAUSE");
}

TEST(TimedStage, APausedMinuteIsNotCounted) {
  TimingRun r;
  r.m.press(keys::f3).press(keys::f5, 25 * second_us);
  r.m.press("x", 30 * second_us).press(keys::f4, second_us).press(keys::f5, 29 * second_us);
  std::string clock_after_pause;
  const auto start = r.now() + FakeMachine::default_key_delay_us;  // when F3 comes
  EXPECT_FLOAT_EQ(timed_stage(r.t, 1, StageStop::by_drill_seconds), 60.001f);
  // 25 s, a minute's pause, then the rest of the minute.
  EXPECT_NEAR(static_cast<double>(r.now() - start), 60e6 + 60e6, 0.003e6);
  EXPECT_EQ(tones_at(r.m, 400), 1);
  EXPECT_EQ(tones_at(r.m, 500), 0);  // the F4 during the pause did nothing
}

TEST(TimedStage, PauseShowsContinueAndKeepsTheClockLine) {
  TimingRun r;
  r.m.press(keys::f3).press(keys::f5, 25 * second_us + 300'000);
  EXPECT_THROW(timed_stage(r.t, 1, StageStop::by_drill_seconds), ScriptEnded);
  EXPECT_EQ(r.at(25, 3, 13), "<F5> CONTINUE");
  EXPECT_EQ(r.at(22, 46, 2), "25");
}

TEST(TimedStage, F3RestartsTheClock) {
  TimingRun r;
  r.m.press(keys::f3).press(keys::f3, 39 * second_us);
  const auto start = r.now() + FakeMachine::default_key_delay_us;  // when F3 comes
  EXPECT_FLOAT_EQ(timed_stage(r.t, 1, StageStop::by_drill_seconds), 60.001f);
  EXPECT_NEAR(static_cast<double>(r.now() - start), 39e6 + 60e6, 0.003e6);
  EXPECT_EQ(tones_at(r.m, 300), 2);
}

TEST(Pacing, DelaySettingFromATypedSpeed) {
  const struct {
    double wpm;
    // The settings fit 80 minus the speed over 50, with a half rounded up: 124 / 50 = 2.48 gives
    // 80 - 2 = 78, and 125 / 50 = 2.5 gives 80 - 3 = 77.
    int setting;
  } cases[] = {{100, 78}, {2050, 39}, {1234, 55}, {4000, 0}, {101, 78}, {124, 78}, {125, 77}, {50, 79}};
  for (const auto& c : cases) EXPECT_EQ(delay_for_speed(c.wpm), c.setting) << c.wpm;
}

TEST(Pacing, KeysStopAtTheEndsOfTheScale) {
  const struct {
    int from;
    std::string key;
    int to;
    bool redrawn;
  } cases[] = {
      {79, keys::f4, 79, false}, {0, keys::f3, 0, false}, {78, keys::f4, 79, true},
      {1, keys::f3, 0, true},    {40, "x", 40, false},
  };
  for (const auto& c : cases) {
    TimingRun r;
    r.pacing.delay_setting = c.from;
    pacing_keys(r.t, r.pacing, c.key);
    EXPECT_EQ(r.pacing.delay_setting, c.to);
    EXPECT_EQ(r.at(23, 33, 5) != "     ", c.redrawn) << c.from;
  }
  TimingRun r;
  r.pacing.delay_setting = 1;
  pacing_keys(r.t, r.pacing, keys::f3);
  EXPECT_EQ(r.at(23, 33, 6), " 4000 ");
}

TEST(Pacing, PauseWaitsForF5AndShowsThePacedLine) {
  TimingRun r;
  r.pacing.help_line = KeyHelp::paced_window;
  // F5 is handed to the call as the key already read; these two are what it reads while paused.
  // Had the F4 counted, the setting would end at 1.
  r.m.press(keys::f4).press(keys::f5);
  pacing_keys(r.t, r.pacing, keys::f5);
  EXPECT_EQ(r.pacing.key, keys::f5);
  EXPECT_EQ(r.pacing.delay_setting, 0);  // the F4 during the pause was dropped
  EXPECT_EQ(r.at(25, 3, 36), "<F3> FASTER  <F4> SLOWER  <F5> PAUSE");
}

TEST(WindowLineWait, ALineLastsAsLongAsTheSpeedShownSays) {
  // 300 words in 30 lines: 10 words a line.
  const struct {
    int setting;
    // Ten words take 600 / speed seconds, the speed being 50 times (80 - setting): setting 40
    // gives 2000 words a minute and 0.3 s, setting 79 gives 50 and 12 s.
    double seconds;
  } cases[] = {{0, 0.15}, {39, 600.0 / 2050}, {40, 0.3}, {79, 12.0}};
  for (const auto& c : cases) {
    TimingRun r;
    r.pacing.delay_setting = c.setting;
    const auto start = r.now();
    window_line_wait(r.t, r.pacing, 300, 30);
    EXPECT_NEAR(static_cast<double>(r.now() - start) / 1e6, c.seconds, 0.0026) << c.setting;
  }
}

TEST(WindowLineWait, F3ActsOnTheLineBeingShown) {
  TimingRun r;
  r.pacing.delay_setting = 40;  // 0.3 s a line
  // Comes half-way through the line. What carries over is the share of the line still to show, not
  // its seconds, so the rest takes half of 600 / 2050, about 0.146 s instead of 0.15 s.
  r.m.press(keys::f3, 150'000);
  const auto start = r.now();
  window_line_wait(r.t, r.pacing, 300, 30);
  // Half the line at 2000 words a minute, the other half at 2050.
  EXPECT_NEAR(static_cast<double>(r.now() - start) / 1e6, 0.15 + 0.5 * 600.0 / 2050, 0.0026);
  EXPECT_EQ(r.pacing.delay_setting, 39);
  EXPECT_EQ(r.pacing.key, keys::f3);
  EXPECT_EQ(r.at(23, 33, 6), " 2050 ");
}

}  // namespace
}  // namespace kestrave
