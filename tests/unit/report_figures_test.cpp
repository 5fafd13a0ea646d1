/*
 * Checks the figures that go into an exercise report, from raw words, seconds and answers to
 * four-character texts. The prepare functions take the student record as input and return a
 * ReportValues; a new best or a due counter increase is only announced there, and the record
 * itself stays as it was. The smaller helpers for self-rating and measured text are checked at the
 * end.
 */
#include <gtest/gtest.h>

#include "readings/report_preparation.hpp"
#include "readings/self_rating.hpp"
#include "readings/text_measure.hpp"

namespace kestrave {
namespace {

TEST(ReportFigures, SpeedDifferenceComparesTheShownFigures) {
  // The difference is a percentage of the best, worked out from the two texts: (100 - 300) / 300 =
  // -66.7, shown as -67. Asterisks for the average, or a best of zero, leave nothing to divide, so
  // asterisks come out.
  const struct {
    const char* average;
    const char* best;
    const char* difference;
  } cases[] = {
      {" 250", " 200", "  25"}, {" 150", " 200", " -25"},
      {" 100", " 300", " -67"}, {"****", " 200", "****"},  // the average could not be measured
      {" 250", "   0", "****"},                            // a first exercise
  };
  for (const auto& c : cases) EXPECT_EQ(speed_difference(c.average, c.best), c.difference) << c.average << c.best;
}

TEST(ReportFigures, TimedSpeedIsHeldAt9999) {
  // Speed is words * 60 / seconds: 1000 words in 5 s would be 12000 and is held, while 250 s gives
  // 240.
  EXPECT_EQ(timed_speed(1000, 5).speed, 9999);
  EXPECT_EQ(timed_speed(1000, 5).text, "9999");
  EXPECT_EQ(timed_speed(1000, 250).speed, 240);
  EXPECT_EQ(timed_speed(1000, 250).text, " 240");
  EXPECT_EQ(timed_speed(100, 0.02f).text, "9999");
}

TEST(ReportFigures, APreviousBestThatShowsAsZeroGivesNoDifference) {
  StudentRecord s;
  // A best of 0.3 is above zero but shows as 0. Dividing by the raw value would give a huge
  // percentage beside a printed zero.
  s.best_manual_reading_speed = 0.3f;
  const ReportValues v = prepare_manual_report(s, {"15", "2", 15, 2}, 1000, 250, 8);
  EXPECT_EQ(v.previous_best_text, "   0");
  EXPECT_EQ(v.difference_text, "****");
}

TEST(ReportFigures, TheManualReadingOfTheExample) {
  // 8 right answers become 80 percent. The reading is timed as a whole, so there is no largest or
  // smallest speed to show. With an empty record, 240 at once becomes the new best.
  const ReportValues v = prepare_manual_report(StudentRecord{}, {"15", "2", 15, 2}, 1000, 250, 8);
  EXPECT_EQ(v.label, "M  15");
  EXPECT_EQ(v.average_text, " 240");
  EXPECT_EQ(v.maximum_text, "****");
  EXPECT_EQ(v.minimum_text, "****");
  EXPECT_EQ(v.comprehension_text, "  80");
  EXPECT_EQ(v.previous_best_text, "   0");
  EXPECT_EQ(v.difference_text, "****");
  EXPECT_EQ(v.new_best, 240.0f);
  EXPECT_FALSE(v.raises_counter);
}

// The best goes up only for a faster average at a comprehension of 60 or
// more, quiz or self-rating alike; the student is never touched here.
TEST(ReportFigures, TheBestRisesAtSixtyAndNotAtFifty) {
  StudentRecord s;
  s.best_on_screen_speed = 300;
  s.best_other_reading_speed = 300;
  // The order is maximum, minimum, average; the average of 550 is what competes with the old best.
  // On-screen reports take right answers out of ten, counted ones a finished percentage.
  const SpeedSamples samples{600, 500, 550};
  EXPECT_EQ(prepare_on_screen_report(s, {"3", "1", 3, 1}, samples, 6).new_best, 550.0f);
  EXPECT_FALSE(prepare_on_screen_report(s, {"3", "1", 3, 1}, samples, 5).new_best);
  EXPECT_EQ(prepare_counted_report(s, ExerciseKind::non_manual, 1000, 60, 60).new_best, 1000.0f);
  EXPECT_FALSE(prepare_counted_report(s, ExerciseKind::non_manual, 1000, 60, 50).new_best);
  EXPECT_FALSE(prepare_counted_report(s, ExerciseKind::non_manual, 200, 60, 100).new_best);  // slower
  EXPECT_EQ(s.best_on_screen_speed, 300);
}

TEST(ReportFigures, OnScreenSamples) {
  StudentRecord s;
  s.best_on_screen_speed = 440;
  // The label is built from the number 7 and padded, while reading_text keeps "07" as typed. Only
  // the shown maximum is cut to 9999; the difference is (550 - 440) / 440 = 25 percent.
  const ReportValues v = prepare_on_screen_report(s, {"07", "1", 7, 1}, {10800, 500, 550}, 10);
  EXPECT_EQ(v.label, "C   7");
  EXPECT_EQ(v.maximum_text, "9999");
  EXPECT_EQ(v.minimum_text, " 500");
  EXPECT_EQ(v.average_text, " 550");
  EXPECT_EQ(v.previous_best_text, " 440");
  EXPECT_EQ(v.difference_text, "  25");
  EXPECT_EQ(v.comprehension_text, " 100");
  EXPECT_EQ(v.reading_text, "07");
}

TEST(ReportFigures, CountedKindsTakeTheirCountAndRaiseItOnlyThroughTheStore) {
  StudentRecord s;
  s.push_up_counter = 12;
  s.best_push_up_speed = 500;
  // The label takes the current count, 12. raises_counter asks for the increase, and
  // push_up_counter must still be 12 afterwards.
  const ReportValues v = prepare_counted_report(s, ExerciseKind::push_up, 300, 30.001f, 64);
  EXPECT_EQ(v.label, "U  12");
  EXPECT_EQ(v.average_text, " 600");
  EXPECT_EQ(v.comprehension_text, "  64");
  EXPECT_EQ(v.previous_best_text, " 500");
  EXPECT_EQ(v.difference_text, "  20");
  EXPECT_TRUE(v.raises_counter);
  EXPECT_EQ(s.push_up_counter, 12);
}

// The first three ratings count in reverse, as 11 less the rating, and the last two directly; the
// sum is doubled. All ones give (10 + 10 + 10 + 1 + 1) * 2 = 64.
TEST(SelfRating, Percentages) {
  EXPECT_EQ(self_rating_percentage({1, 1, 1, 1, 1}), 64);
  EXPECT_EQ(self_rating_percentage({10, 10, 10, 10, 10}), 46);
  EXPECT_EQ(self_rating_percentage({1, 1, 1, 10, 10}), 100);
  EXPECT_EQ(self_rating_percentage({10, 10, 10, 1, 1}), 10);
}

TEST(TextMeasure, WordsAreRoundedHalvesUp) {
  // The result is the product of the three values: 9 * 7 * 1.5 = 94.5 gives 95.
  EXPECT_EQ(measured_words(10, 4, 2.5f), 100);
  EXPECT_EQ(measured_words(9, 7, 1.5f), 95);
  EXPECT_EQ(measured_words(7, 3, 1.1f), 23);  // 23.1
}

}  // namespace
}  // namespace kestrave
