#include <gtest/gtest.h>

#include "platform/keys.hpp"
#include "readings/text_measure.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

struct MeasureRun {
  FakeMachine m;
  Trainer t{m};
  std::string at(int r, int c, int n) { return m.screen().text_at(r, c, n); }
};

TEST(TextMeasure, RefusalsBlankTheFieldAndValuesStandRightAligned) {
  MeasureRun run;
  // Words per line 0, then 10; lines per inch 16 and Esc, then 4; inches 2.5.
  run.m.type("0").enter().type("10").enter();
  run.m.type("16").enter().press(keys::esc).type("4").enter();
  run.m.type("2.5").enter();
  run.m.press("x");  // not an answer to the changes question
  EXPECT_THROW(text_measure_entry(run.t), ScriptEnded);
  EXPECT_EQ(run.at(10, 33, 20), "WORDS/LINE:       10");
  EXPECT_EQ(run.at(12, 33, 20), "LINES/INCH:        4");
  EXPECT_EQ(run.at(14, 31, 24), "TOTAL INCHES:        2.5");
  EXPECT_EQ(run.at(16, 32, 21), "TOTAL WORDS:      100");
  EXPECT_EQ(run.at(2, 3, 40), "WOULD YOU LIKE TO MAKE ANY CHANGES?(Y/N)");
}

TEST(TextMeasure, YesAsksAllThreeAgain) {
  MeasureRun run;
  run.m.type("10").enter().type("4").enter().type("2.5").enter().press("Y");
  run.m.type("07").enter().type("3").enter().type("2").enter().press("N");
  EXPECT_EQ(text_measure_entry(run.t), 42);
  EXPECT_EQ(run.at(10, 45, 8), "      07");
  EXPECT_EQ(run.at(14, 45, 10), "       2  ");  // the digit in column 52, as 2.5's
  EXPECT_EQ(run.at(16, 45, 8), "      42");
  EXPECT_EQ(run.at(2, 2, 78), std::string(78, ' '));
}

// "7,5" inches is 7.5, as "7.5" is: 28 words a line, 1 line an inch, 210
// words; shown with the decimal point.
TEST(TextMeasure, ADecimalCommaIsTheDecimalPoint) {
  MeasureRun run;
  run.m.type("28").enter().type("1").enter().type("7,5").enter().press("N");
  EXPECT_EQ(text_measure_entry(run.t), 210);
  EXPECT_EQ(run.at(14, 31, 24), "TOTAL INCHES:        7.5");
  EXPECT_EQ(run.at(16, 32, 21), "TOTAL WORDS:      210");
}

TEST(TextMeasure, ARefusedValueIsBlankedAndAskedAgain) {
  MeasureRun run;
  run.m.type("10").enter().type("4").enter().type("100").enter();
  EXPECT_THROW(text_measure_entry(run.t), ScriptEnded);
  EXPECT_EQ(run.at(14, 46, 3), "   ");  // "100" blanked; the field's cursor is back at 45
  EXPECT_EQ(run.at(2, 3, 43), "ENTER THE NUMBER OF INCHES OF TEXT?(1-99.9)");
}

}  // namespace
}  // namespace kestrave
