// A wait with nothing to do sleeps until a key comes or the screen has
// something to show: the fake keyboard counts how often the program woke.
#include <gtest/gtest.h>

#include "platform/keys.hpp"
#include "readings/full_page_reading.hpp"
#include "shell/clock_ops.hpp"
#include "shell/field_input.hpp"
#include "shell/screen_ops.hpp"
#include "skills/exercise_timing.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using testing::second_us;

struct WaitRun {
  FakeMachine m;
  Trainer t{m};
  std::int64_t now() { return m.virtual_time().now_us(); }
  std::int64_t waits() { return m.scripted_keyboard().waits(); }
};

TEST(IdleWaits, AKeyWaitSleepsUntilTheKey) {
  WaitRun r;
  r.m.press("x", 30 * second_us);
  const std::int64_t start = r.now();
  EXPECT_EQ(key_wait(r.t), "x");
  EXPECT_EQ(r.now() - start, 30 * second_us);  // taken the moment it came
  EXPECT_LE(r.waits(), 2);
}

TEST(IdleWaits, AFieldSleepsBetweenKeys) {
  WaitRun r;
  r.m.type("12", 10 * second_us).enter();
  EXPECT_EQ(field_input(r.t, 10, 10, 3), "12");
  EXPECT_LE(r.waits(), 6);  // one for each of the three keys, a little slack
}

// A running minute wakes the program about once for each change of the
// clock text (60 seconds) and once when it runs out, and writes the clock
// line only when a figure changes.
TEST(IdleWaits, ARunningStageWakesOnlyForTheClockSeconds) {
  WaitRun r;
  r.m.press(keys::f3);
  const std::uint64_t seen = r.m.screen().generation();
  const std::int64_t before = r.waits();
  EXPECT_FLOAT_EQ(timed_stage(r.t, 1, StageStop::by_drill_seconds), 60.001f);
  const std::int64_t stage_waits = r.waits() - before;
  EXPECT_GE(stage_waits, 60);
  EXPECT_LE(stage_waits, 64);
  // The prompt, the key-help line and the clock's digits as they change
  // (a change counts once for each cell: 60 seconds and the minute, some
  // 120 cells), not a write on every pass.
  EXPECT_LT(r.m.screen().generation() - seen, 210u);
  EXPECT_EQ(r.m.screen().text_at(22, 38, 2), "01");
  EXPECT_EQ(r.m.screen().text_at(22, 46, 2), "00");
}

TEST(IdleWaits, ACountdownSecondSleepsUntilTheClockShowsIt) {
  WaitRun r;
  const std::int64_t start = r.now();
  wait_seconds(r.t, 3);
  EXPECT_EQ(r.now() - start, 2'500'000);  // the text rounds: 3 shows from 2.5 s
  EXPECT_LE(r.waits(), 4);
}

TEST(IdleWaits, APauseSleepsUntilF5) {
  WaitRun r;
  Pacing pacing;
  r.m.press("x", 20 * second_us).press(keys::f5, 20 * second_us);
  pacing_keys(r.t, pacing, keys::f5);
  EXPECT_EQ(pacing.key, keys::f5);
  EXPECT_LE(r.waits(), 3);
}

// A page of the full-page reading waits for F3 without waking: the
// countdown's seconds and the keys are all the program wakes for.
TEST(IdleWaits, APageSleepsUntilItIsTurned) {
  WaitRun r;
  OnScreenReading reading;
  reading.head = {15, 150};
  std::string line;
  for (int w = 0; w < 10; ++w) line += "words ";
  for (int i = 0; i < 15; ++i) reading.text[static_cast<std::size_t>(i)] = line;
  // The countdown's six numbers take 3 s, then the page stays 13 s.
  r.m.press("g").press(keys::f3, 16 * second_us);
  const SpeedSamples samples = full_page_reading(r.t, reading);
  EXPECT_NEAR(samples.average, 150 * 60 / 13.0, 0.01);
  EXPECT_LE(r.waits(), 20);
}

}  // namespace
}  // namespace kestrave
