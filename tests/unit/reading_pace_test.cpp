/*
 * Checks the pace arithmetic of on-screen readings: the delay setting derived from a typed speed,
 * and the words, speed and sample figures of full pages.
 */
#include <gtest/gtest.h>

#include "readings/full_page_reading.hpp"
#include "readings/window_reading.hpp"

namespace kestrave {
namespace {

// The setting is 80 less the number of fifties: 125 / 50 = 2.5 rounds to 3 and gives 77, while 124
// gives 78.
TEST(WindowReading, TheStartSpeedRoundsToTheNearest50) {
  const struct {
    double typed;
    int setting;
  } cases[] = {{100, 78}, {124, 78}, {125, 77}, {174, 77}, {175, 76}, {500, 70}, {3999, 0}, {4000, 0}};
  for (const auto& c : cases) EXPECT_EQ(start_delay_setting(c.typed), c.setting) << c.typed;
}

OnScreenReading reading_of(int lines, const std::string& line) {
  OnScreenReading r;
  r.head.lines = lines;
  for (int i = 0; i < lines; ++i) r.text[static_cast<std::size_t>(i)] = line;
  return r;
}

TEST(FullPageReading, APageCountsTheWordsItShows) {
  // Each line counts 3 words and a full page holds 15 lines, so 33 lines make pages of 15, 15 and
  // 3.
  const OnScreenReading r = reading_of(33, "one two - three");  // the dash is no word
  EXPECT_EQ(page_words(r, 1), 45);
  EXPECT_EQ(page_words(r, 3), 9);  // the last page: 3 lines
  EXPECT_EQ(page_speed(130, 13'000'000), 600);
  EXPECT_EQ(page_speed(9, 6'000'000), 90);
  // Under one tick counts as one tick: 10 words in 1/18.2 second.
  EXPECT_FLOAT_EQ(page_speed(10, 0), 10920);
  EXPECT_FLOAT_EQ(page_speed(10, 20'000), 10920);
}

TEST(FullPageReading, SamplesGiveTheirLargestSmallestAndMean) {
  const SpeedSamples s = page_samples({600, 120, 600});
  EXPECT_EQ(s.maximum, 600);
  EXPECT_EQ(s.minimum, 120);
  EXPECT_EQ(s.average, 440);
  // A lone sample is its own minimum, even above the 9999 that a report can show.
  EXPECT_EQ(page_samples({15000}).minimum, 15000);
}

}  // namespace
}  // namespace kestrave
