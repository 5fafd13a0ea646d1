/*
 * Runs the report program up to its graph page and reads the result from the screen: grid, scale,
 * bars, labels, paging and the ways out. Each test hands over a student's records, queues keys in
 * the order the program asks for them, and only then runs, so a missing or extra key shifts the
 * answers to the questions after it. The page has 16 bar rows, 6 to 21, and gives exercise k of a
 * page the columns 2k + 8 for speed and 2k + 9 for comprehension. Tests that need to see two
 * situations build a second machine.
 */
#include <gtest/gtest.h>

#include "report/progress_graph.hpp"
#include "view_run.hpp"

namespace kestrave {
namespace {

using report_testing::hand_over;
using report_testing::hand_over_records;
using report_testing::numbered_records;
using report_testing::record;
using report_testing::ReportMachine;
using report_testing::ViewRun;

using report_testing::full_block;
using report_testing::shaded_block;

// Both arguments must be four characters wide, padded on the left, because records are stored
// without separators and are told apart by their fixed length of 31 bytes.
std::string speed_and_comprehension(const std::string& average, const std::string& comprehension) {
  return record("07-04-85", "C   1", " 500", average, " 100", " 1", comprehension);
}

// Five exercises: averages 120, 480, 75, 0 and a negative one; comprehension
// 100, 75, 50, 25 and 6.
std::string five_records() {
  return speed_and_comprehension(" 120", " 100") + speed_and_comprehension(" 480", "  75") +
         speed_and_comprehension("  75", "  50") + speed_and_comprehension("   0", "  25") +
         speed_and_comprehension("-999", "   6");
}

// Rows 6 to 21 of a column that hold a bar character.
int bar_rows(FakeMachine& m, int col, std::uint8_t bar) {
  // Row 5 is left out because a full bar of 16 rows begins at row 6, just under the top grid line.
  int rows = 0;
  for (int row = 6; row <= 21; ++row) rows += m.screen().char_at(row, col) == bar ? 1 : 0;
  return rows;
}

// The keys from the report-or-graph question to the first page.
void to_the_page(FakeMachine& m, const std::string& colour = "B") { m.press("g").enter().press(colour); }

// A next exercise number of 1 means no records, so the absent data file is no error here: the page
// is drawn empty with the lowest range, 100.
TEST(ProgressGraph, ANewStudentSeesTheGridAndTheScale) {
  ReportMachine m;
  hand_over(m, std::nullopt, "1");
  m.enter();
  to_the_page(m);
  ViewRun run(m);
  run.run();
  // The grid lines are four rows apart, one for each quarter of the range. The speed labels stand
  // beside the lines and the percentages one row below them.
  for (int row : {5, 9, 13, 17}) EXPECT_EQ(run.at(row, 10, 70), std::string(70, '_')) << row;
  EXPECT_EQ(run.at(21, 10, 70), std::string(70, '_'));
  EXPECT_EQ(run.at(5, 3, 6), "   100");
  EXPECT_EQ(run.at(9, 4, 5), "   75");
  EXPECT_EQ(run.at(13, 4, 5), "   50");
  EXPECT_EQ(run.at(17, 4, 5), "   25");
  EXPECT_EQ(run.at(21, 6, 3), "  0");
  EXPECT_EQ(run.at(6, 6, 4), "100%");
  EXPECT_EQ(run.at(10, 6, 4), " 75%");
  EXPECT_EQ(run.at(14, 6, 4), " 50%");
  EXPECT_EQ(run.at(18, 6, 4), " 25%");
  EXPECT_EQ(run.at(4, 8, 64), "* READING RATES & COMPREHENSION PERCENTAGES FOR EXERCISES 1-35 *");
  EXPECT_EQ(run.at(22, 2, 78), "  E #" + std::string(73, ' '));
  EXPECT_EQ(run.at(23, 2, 78), std::string(78, ' '));
  for (int col = 10; col <= 79; ++col) {
    EXPECT_EQ(bar_rows(m, col, full_block), 0) << col;
    EXPECT_EQ(bar_rows(m, col, shaded_block), 0) << col;
  }
  EXPECT_EQ(run.at(2, 10, 60), "█ REPRESENTS THE READING RATE     ▒ REPRESENTS COMPREHENSION");
  EXPECT_EQ(run.at(25, 3, 65), "<Esc> MENU  <←> PREVIOUS RECORDS  <→> NEXT RECORDS  <F6> PRINTOUT");
  // Looking at an empty graph must not create the student's data file.
  EXPECT_FALSE(m.file('B', "JO-.DAT"));
}

// The question offers the largest average in the file, here 480 from the second record. Without
// records it offers 100, the smallest range allowed.
TEST(ProgressGraph, TheRangeQuestionShowsTheLargestAverage) {
  ReportMachine m;
  hand_over(m, five_records(), "6");
  m.enter().press("G");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 51), "ENTER YOUR GRAPH RANGE HIGH VALUE?(100-9999)   480 ");
  EXPECT_EQ(run.at(25, 3, 70), "IF YOU DO NOT WANT TO CHANGE THE GRAPH RANGE HIGH, PRESS THE ENTER KEY");

  ReportMachine none;
  hand_over(none, std::nullopt, "1");
  none.enter().press("G");
  ViewRun run_none(none);
  run_none.run();
  EXPECT_EQ(run_none.at(2, 47, 6), "   100");
}

// Both limits are allowed themselves. 1E4 is read as the number 10000 and refused for being too
// large, and an empty answer takes the offered 480.
TEST(ProgressGraph, RangesOutside100To9999AreAskedAgain) {
  const struct {
    const char* typed;
    const char* high_label;  // at (5, 3); empty while still asking
  } cases[] = {{"50", ""},        {"1E4", ""},        {"99", ""},        {"-5", ""},
               {"100", "   100"}, {"9999", "  9999"}, {"240", "   240"}, {"", "   480"}};
  for (const auto& c : cases) {
    ReportMachine m;
    hand_over(m, five_records(), "6");
    m.enter().press("g").type(c.typed).enter();
    ViewRun run(m);
    run.run();
    // An accepted range is already on the scale while the colour question is asked. After a
    // refused one the range question stands again with its offer unchanged.
    if (*c.high_label) {
      EXPECT_EQ(run.at(5, 3, 6), c.high_label) << c.typed;
      EXPECT_EQ(run.at(2, 3, 51), "DO YOU WANT THE GRAPH IN COLOR OR BLACK/WHITE?(C/B)") << c.typed;
    } else {
      EXPECT_EQ(run.at(2, 3, 51), "ENTER YOUR GRAPH RANGE HIGH VALUE?(100-9999)   480 ") << c.typed;
    }
  }
}

// With the range at 480, averages of 120, 480 and 75 give 4, 16 and 2 rows, as 75 comes to 2.5 and
// is cut down. The averages 0 and -999 draw nothing, and neither does a comprehension of 6, which
// is less than one row.
TEST(ProgressGraph, BarHeightsAndColours) {
  ReportMachine m;
  hand_over(m, five_records(), "6");
  m.enter();
  to_the_page(m, "C");
  ViewRun run(m);
  run.run();
  // Speed bars in columns 10, 12, ...; comprehension bars beside them.
  const int speed_rows[] = {4, 16, 2, 0, 0};
  const int comprehension_rows[] = {16, 12, 8, 4, 0};
  const int colours[] = {4, 14, 10, 12, 3};
  for (int k = 1; k <= 5; ++k) {
    const int col = 2 * k + 8;
    EXPECT_EQ(bar_rows(m, col, full_block), speed_rows[k - 1]) << k;
    EXPECT_EQ(bar_rows(m, col + 1, shaded_block), comprehension_rows[k - 1]) << k;
    // Row 21 is the bottom row of every bar, so the colour is read there. A bar of height 0 has no
    // cell to read.
    if (speed_rows[k - 1] > 0) {
      EXPECT_EQ(m.screen().attr_at(21, col), colours[k - 1]) << k;
    }
    if (comprehension_rows[k - 1] > 0) {
      EXPECT_EQ(m.screen().attr_at(21, col + 1), colours[k - 1]) << k;
    }
  }
  // A bar of 4 rows covers rows 18 to 21, under the grid line of row 17.
  EXPECT_EQ(run.at(17, 10, 1), "_");
  EXPECT_EQ(m.screen().attr_at(17, 10), 7);
  EXPECT_EQ(m.screen().char_at(18, 10), full_block);
  // The bar column rewrites the grid: a full bar covers rows 9, 13 and 17.
  EXPECT_EQ(m.screen().char_at(9, 12), full_block);
  EXPECT_EQ(run.at(22, 8, 12), "  01  03  05");
  EXPECT_EQ(run.at(23, 8, 10), "    02  04");

  ReportMachine mono;
  hand_over(mono, five_records(), "6");
  mono.enter();
  to_the_page(mono, "b");
  ViewRun run_mono(mono);
  run_mono.run();
  // In black and white both kinds of bar are drawn with attribute 15, whatever the exercise's
  // position.
  EXPECT_EQ(mono.screen().attr_at(21, 10), 15);
  EXPECT_EQ(mono.screen().attr_at(21, 13), 15);
}

// The first page fills all its columns with full bars, and exercise 36 alone on the second page
// has none. Columns 10 and 11 must therefore show the bare grid again: underscores in row 9,
// blanks in row 6.
TEST(ProgressGraph, EachPageRewritesTheGridUnderItsBars) {
  ReportMachine m;
  std::string records;
  for (int i = 1; i <= 35; ++i) records += speed_and_comprehension(" 100", " 100");
  hand_over(m, records + speed_and_comprehension("   0", "   0"), "37");
  m.enter();
  to_the_page(m);
  m.press(keys::right);
  ViewRun run(m);
  run.run();
  EXPECT_EQ(bar_rows(m, 10, full_block), 0);
  EXPECT_EQ(bar_rows(m, 11, shaded_block), 0);
  EXPECT_EQ(run.at(9, 10, 2), "__");
  EXPECT_EQ(run.at(6, 10, 2), "  ");
}

// The keys 6 and 4 page like the right and left arrows. Paging past either end stays on that page,
// as with the second right arrow for 40 exercises. The title names the page's full span, so 101
// exercises still give 71-105.
TEST(ProgressGraph, PagesOfThirtyFive) {
  const struct {
    int n;
    std::vector<std::string> keys;
    const char* title_numbers;
    const char* odd_labels;  // row 22 from column 8
    const char* even_labels;
  } cases[] = {
      {40, {}, " 1-35 *", "  01  03", "    02  04"},
      {40, {keys::right}, " 36-70 *", "    37  39  ", "  36  38  40  "},
      {40, {keys::right, keys::right}, " 36-70 *", "    37  39  ", "  36  38  40  "},
      {40, {"6", keys::left}, " 1-35 *", "  01  03", "    02  04"},
      {40, {keys::left}, " 1-35 *", "  01  03", "    02  04"},
      {101, {"6", "6"}, " 71-105 *", "  71  73", "    72  74"},
  };
  for (const auto& c : cases) {
    ReportMachine m;
    hand_over_records(m, c.n);
    m.enter();
    to_the_page(m);
    for (const auto& key : c.keys) m.press(key);
    ViewRun run(m);
    run.run();
    const std::string title = run.at(4, 8, 75);
    EXPECT_NE(title.find(std::string("EXERCISES") + c.title_numbers), std::string::npos) << title;
    EXPECT_EQ(run.at(22, 8, static_cast<int>(std::string(c.odd_labels).size())), c.odd_labels) << c.n;
    EXPECT_EQ(run.at(23, 8, static_cast<int>(std::string(c.even_labels).size())), c.even_labels) << c.n;
  }
}

// The last page ends with the last exercise: a count that fills its pages
// exactly has no empty page after them, one more exercise has a page of its
// own.
TEST(ProgressGraph, TheLastPageAtAPageBoundary) {
  const struct {
    int n;
    int rights;
    const char* title_numbers;
    const char* odd_labels;  // row 22 from column 8
    const char* even_labels;
  } cases[] = {
      {35, 1, " 1-35 *", "  01  03", "    02  04"},
      {36, 1, " 36-70 *", "        ", "  36    "},
      {70, 2, " 36-70 *", "    37  39", "  36  38"},
      {71, 2, " 71-105 *", "  71    ", "        "},
  };
  // The expected labels include trailing blanks, so they also show that nothing follows the last
  // exercise: with 71 records the third page has a single label and an empty even row.
  for (const auto& c : cases) {
    ReportMachine m;
    hand_over_records(m, c.n);
    m.enter();
    to_the_page(m);
    for (int i = 0; i < c.rights; ++i) m.press(keys::right);
    ViewRun run(m);
    run.run();
    const std::string title = run.at(4, 8, 75);
    EXPECT_NE(title.find(std::string("EXERCISES") + c.title_numbers), std::string::npos) << c.n << ": " << title;
    EXPECT_EQ(run.at(22, 8, static_cast<int>(std::string(c.odd_labels).size())), c.odd_labels) << c.n;
    EXPECT_EQ(run.at(23, 8, static_cast<int>(std::string(c.even_labels).size())), c.even_labels) << c.n;
  }
}

// The third page starts at exercise 71, which makes 101 its 31st, with its label at column 70.
// Exercise 35 takes the last place of a page, columns 78 and 79.
TEST(ProgressGraph, LabelsOfExercises35And101) {
  ReportMachine m;
  hand_over_records(m, 101);
  m.enter();
  to_the_page(m);
  m.press("6").press("6");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(22, 2 * 31 + 8, 2), "01");  // exercise 101 is the page's 31st

  ReportMachine first;
  hand_over_records(first, 101);
  first.enter();
  to_the_page(first);
  ViewRun run_first(first);
  run_first.run();
  EXPECT_EQ(run_first.at(22, 8, 4), "  01");
  EXPECT_EQ(run_first.at(22, 2 * 35 + 8, 2), "35");
}

// The left arrow redraws the page even when it is already the first one, which the progress table
// does not do.
TEST(ProgressGraph, EveryPagingKeyRedrawsOthersDoNot) {
  const struct {
    std::string key;
    bool redrawn;
  } cases[] = {{keys::left, true}, {"4", true}, {keys::right, true}, {keys::up, false}, {"x", false}};
  for (const auto& c : cases) {
    ReportMachine m;
    hand_over_records(m, 3);
    m.enter();
    to_the_page(m);
    m.press(c.key);
    // The mark is put on the page when the key is taken, before the program acts on it. If it is
    // still there after the run, the page was not redrawn.
    m.watched().on_key = [&](const std::string& key) {
      if (key == c.key) m.screen().put_cell(12, 30, 'Z', 7);
    };
    ViewRun run(m);
    run.run();
    EXPECT_EQ(run.at(12, 30, 1) != "Z", c.redrawn) << ::testing::PrintToString(c.key);
  }
}

// Esc is tried at the range question, at the colour question, after a key that is no colour, and
// on the finished page. The x shows that a wrong key leaves the colour question open to Esc.
TEST(ProgressGraph, EscAtEachStepLeavesForTheReturnQuestion) {
  const std::vector<std::vector<std::string>> cases = {
      {keys::esc}, {keys::enter, keys::esc}, {keys::enter, "x", keys::esc}, {keys::enter, "B", keys::esc}};
  for (const auto& keys_pressed : cases) {
    ReportMachine m;
    hand_over_records(m, 3);
    m.enter().press("G");
    for (const auto& key : keys_pressed) m.press(key);
    ViewRun run(m);
    run.run();
    EXPECT_EQ(run.at(2, 3, 46), "DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)") << keys_pressed.size();
  }
}

// The printout question begins at column 3 and the legend only at column 10, so the columns before
// it must be blanked or the start of the question would remain.
TEST(ProgressGraph, BackFromThePrintoutQuestionTheLegendIsShownAgain) {
  ReportMachine m;
  hand_over_records(m, 3);
  m.enter();
  to_the_page(m);
  m.press(keys::f6).press(keys::esc);
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 2, 8), std::string(8, ' '));
  EXPECT_EQ(run.at(2, 10, 60), "█ REPRESENTS THE READING RATE     ▒ REPRESENTS COMPREHENSION");
  EXPECT_EQ(run.at(25, 3, 10), "<Esc> MENU");
}

// Three records of 31 bytes are kept from the five. The message repeats the count as the file has
// it, 1E+30.
TEST(ProgressGraph, ACountBeyondTheFileGraphsTheRecordsThereAre) {
  ReportMachine m;
  hand_over(m, five_records().substr(0, 3 * 31), "1E+30");
  m.enter().press("G");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 65), "ONLY 3 OF THE 1E+30 RECORDS ARE ON THE DISK. PRESS THE ENTER KEY.");

  ReportMachine after;
  hand_over(after, five_records().substr(0, 3 * 31), "1E+30");
  // The x dismisses the message, although it asks for Enter, and the Enter after it accepts the
  // range. The right arrow then has no page to go to, since paging follows the three records found
  // and not the count.
  after.enter().press("G").press("x").enter().press("B");
  after.press(keys::right);
  ViewRun run_after(after);
  run_after.run();
  EXPECT_EQ(run_after.at(22, 8, 10), "  01  03  ");
  EXPECT_EQ(run_after.at(23, 8, 6), "    02");
}

// The text abcd also counts as 0 for comprehension, and 1E30 is held to a full bar.
TEST(ProgressGraph, WhatABadRecordShows) {
  // No number where the average stands is a speed of 0; a number beyond
  // any speed makes the default the highest range.
  ReportMachine m;
  hand_over(m, speed_and_comprehension("****", "abcd") + speed_and_comprehension("9E30", "1E30"), "3");
  m.enter().press("g");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 47, 6), "  9999");

  ReportMachine page;
  hand_over(page, speed_and_comprehension("****", "abcd") + speed_and_comprehension("9E30", "1E30"), "3");
  page.enter();
  to_the_page(page);
  ViewRun run_page(page);
  run_page.run();
  EXPECT_EQ(bar_rows(page, 10, full_block), 0);
  EXPECT_EQ(bar_rows(page, 11, shaded_block), 0);
  // The second record's values lie far beyond both scales, yet its bars stop at 16 rows and leave
  // the grid line in row 5 as it was.
  EXPECT_EQ(bar_rows(page, 12, full_block), 16);
  EXPECT_EQ(bar_rows(page, 13, shaded_block), 16);
  EXPECT_EQ(page.screen().char_at(5, 12), '_');  // no bar above the grid
}

}  // namespace
}  // namespace kestrave
