/*
 * Checks the exercise clock against a virtual time that moves only when a test advances it or
 * sleeps, so a boundary can be hit to the microsecond. Each test resets the clock first, because
 * text and ticks count from that moment. The two readings round differently: the text goes to the
 * nearest second, while ticks, at 18.2 a second, are cut down to whole ones.
 */
#include <gtest/gtest.h>

#include "platform/exercise_clock.hpp"
#include "platform/fake/fake_machine.hpp"
#include "platform/pc_error.hpp"

namespace kestrave {
namespace {

TEST(ExerciseClock, TicksAndRoundedText) {
  VirtualTime time;
  ExerciseClock clock(time);
  clock.reset();
  EXPECT_EQ(clock.text(), "00:00:00");
  EXPECT_EQ(clock.ticks(), 0);
  time.advance_us(499'999);
  EXPECT_EQ(clock.text(), "00:00:00");
  time.advance_us(1);
  EXPECT_EQ(clock.text(), "00:00:01");  // half a second counts up
  EXPECT_EQ(clock.ticks(), 9);          // 0.5 s = 9.1 ticks
  time.advance_us(10'000'000 - 500'000);
  EXPECT_EQ(clock.ticks(), 182);
  time.advance_us(3600'000'000LL + 59'000'000);
  EXPECT_EQ(clock.text(), "01:01:09");
}

// A wait on the clock sleeps until its next visible change and no longer.
TEST(ExerciseClock, SaysWhenItsTextAndTicksChange) {
  VirtualTime time;
  ExerciseClock clock(time);
  const std::int64_t start = time.now_us();
  clock.reset();
  EXPECT_EQ(clock.next_change_us(), start + 500'000);
  time.sleep_until_us(clock.next_change_us() - 1);
  EXPECT_EQ(clock.text(), "00:00:00");
  time.sleep_until_us(clock.next_change_us());
  EXPECT_EQ(clock.text(), "00:00:01");
  EXPECT_EQ(clock.next_change_us(), start + 1'500'000);
  time.sleep_until_us(start + 2'000'000);
  const std::int64_t restart = time.now_us();
  clock.reset();
  // Tick n has to begin exactly at time_of_tick_us(n). For 1081 the exact moment is 59,395,604.4
  // us, so rounding down would wake a sleeper while the clock still reads 1080.
  for (const std::int64_t n : {1, 18, 1081}) {
    time.sleep_until_us(clock.time_of_tick_us(n) - 1);
    EXPECT_EQ(clock.ticks(), n - 1);
    time.sleep_until_us(clock.time_of_tick_us(n));
    EXPECT_EQ(clock.ticks(), n);
  }
  EXPECT_EQ(clock.time_of_tick_us(1081), restart + 59'395'605);  // 1081 / 18.2 s, rounded up
}

TEST(ExerciseClock, SetBackToAKeptText) {
  VirtualTime time;
  ExerciseClock clock(time);
  clock.reset();
  time.advance_us(25'300'000);
  const std::string kept = clock.text();
  time.advance_us(60'000'000);  // a paused minute
  // The text holds whole seconds, so setting it back drops the 0.3 s: 25 * 18.2 = 455 ticks, where
  // 25.3 s would give 460.
  clock.set(kept);
  EXPECT_EQ(clock.text(), "00:00:25");
  EXPECT_EQ(clock.ticks(), 455);
  EXPECT_THROW(clock.set("25:00:00"), PcError);
  EXPECT_THROW(clock.set("garbage!"), PcError);
}

}  // namespace
}  // namespace kestrave
