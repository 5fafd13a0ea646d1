/*
 * Checks the graph report on paper at two levels: the line builders called directly with numbers,
 * then whole printouts made by the report program on a fake machine. A run has a fixed order: the
 * student's files are put on drive B, the keys are queued, and then ViewRun plays them and splits
 * the captured print job into lines. The full printouts are compared partly with what the builders
 * return, so the direct tests with literal text are what pin the layout itself.
 */
#include <gtest/gtest.h>

#include "report/graph_printout.hpp"
#include "view_run.hpp"

namespace kestrave {
namespace {

using report_testing::esc_while_printing;
using report_testing::exercise_at_esc;
using report_testing::hand_over;
using report_testing::hand_over_records;
using report_testing::record;
using report_testing::ReportMachine;
using report_testing::ViewRun;

using report_testing::grid_end;

// Four grid columns of 15 characters make 60, so a bar is 60 times the value over the full scale:
// 120 of 480 gives 15. A bar that fills a column covers that column's '|', which is why three grid
// ends follow it and not four. Values off the scale are held to it: 9999 of 100 stops at 60 and
// -999 draws no bar.
TEST(GraphPrintout, BarLinesOverTheGrid) {
  EXPECT_EQ(speed_bar_line(1, 480, 480), "      01|" + std::string(60, 'O'));
  EXPECT_EQ(speed_bar_line(12, 120, 480), "      12|" + std::string(15, 'O') + grid_end + grid_end + grid_end);
  EXPECT_EQ(speed_bar_line(101, -999, 480), "     101|" + grid_end + grid_end + grid_end + grid_end);
  EXPECT_EQ(speed_bar_line(7, 9999, 100), "      07|" + std::string(60, 'O'));
  EXPECT_EQ(comprehension_bar_line(50), "        |" + std::string(30, ':') + grid_end + grid_end);
  EXPECT_EQ(comprehension_bar_line(100), "        |" + std::string(60, ':'));
  EXPECT_EQ(comprehension_bar_line(250), "        |" + std::string(60, ':'));
  EXPECT_EQ(comprehension_bar_line(-5), "        |" + grid_end + grid_end + grid_end + grid_end);
}

TEST(GraphPrintout, TheScaleLines) {
  EXPECT_EQ(percentage_scale_line(), "                      25%            50%            75%           100%");
  EXPECT_EQ(speed_scale_line(480), "                      120            240            360            480");
  // The quarters are cut, not rounded: 9999 / 4 is 2499.75 and prints as 2499.
  EXPECT_EQ(speed_scale_line(9999), "                     2499           4999           7499           9999");
}

TEST(GraphPrintout, TheHeading) {
  const std::vector<std::string> expected = {
      "",
      "                       * THE KESTRAVE *",
      "                                PROGRESS REPORT",
      "                                    JO SMITH",
      "                                    07-04-85",
      "",
      "",
      "",
      "O Represents Reading Speed                : Represents Comprehension Percentage",
      "",
      "",
      "",
  };
  // The left margin is half of what 80 columns leave, rounded down: 36 for eight characters, 24
  // for 31.
  EXPECT_EQ(graph_printout_heading("JO SMITH", "07-04-85"), expected);
  // A name from a file is cut to 31 characters and centred.
  EXPECT_EQ(graph_printout_heading(std::string(200, 'N'), "07-04-85")[3], std::string(24, ' ') + std::string(31, 'N'));
}

TEST(GraphPrintout, TheFullPrintoutOfEveryRecord) {
  ReportMachine m;
  hand_over(m,
            record("07-04-85", "C   1", " 500", " 480", " 100", " 1", "  50") +
                record("07-04-85", "C   2", " 500", " 240", " 100", " 1", " 100"),
            "3");
  m.enter().press("G").enter().press("B").press(keys::f6).press("F").enter();
  ViewRun run(m);
  run.run();
  const auto printed = run.printed_lines();
  // Twelve heading lines, two scales, two lines for each of the two records and two scales again.
  // The indexes below rely on this size, so a wrong one ends the test here.
  ASSERT_EQ(printed.size(), 12u + 2 + 4 + 2);
  EXPECT_EQ(printed[8], "O Represents Reading Speed                : Represents Comprehension Percentage");
  EXPECT_EQ(printed[12], percentage_scale_line());
  // The full scale is the higher average, 480, and not the maximum speed of 500, so the average of
  // 240 fills 30 of the 60 characters.
  EXPECT_EQ(printed[13], speed_scale_line(480));
  EXPECT_EQ(printed[14], "      01|" + std::string(60, 'O'));
  EXPECT_EQ(printed[15], "        |" + std::string(30, ':') + grid_end + grid_end);
  EXPECT_EQ(printed[16], "      02|" + std::string(30, 'O') + grid_end + grid_end);
  EXPECT_EQ(printed[17], "        |" + std::string(60, ':'));
  // The closing scales come in the reverse order, which keeps the speed scale next to the bars.
  EXPECT_EQ(printed[18], speed_scale_line(480));
  EXPECT_EQ(printed[19], percentage_scale_line());
}

TEST(GraphPrintout, EscWhilePrintingStillPrintsTheScaleLines) {
  ReportMachine m;
  hand_over_records(m, 120);
  m.enter().press("G").enter().press("B").press(keys::f6).press("F").enter();
  std::string shown_when_esc;
  // Esc is queued behind the keys that start the printout. The watcher holds references to the
  // machine and to this string, so both must outlive the run.
  esc_while_printing(m, shown_when_esc);
  ViewRun run(m);
  run.run();
  const int at_esc = exercise_at_esc(shown_when_esc);
  ASSERT_GT(at_esc, 0) << shown_when_esc;
  const auto printed = run.printed_lines();
  ASSERT_GT(printed.size(), 16u);
  // The exercise being printed when Esc came is the last one printed.
  EXPECT_EQ(std::stoi(printed[printed.size() - 4].substr(0, 8)), at_esc);
  // All 120 records would add 240 lines. Fewer shows that Esc cut the run short, and the even
  // count that no exercise lost its second line.
  EXPECT_LT(printed.size(), 16u + 240);
  EXPECT_EQ(printed.size() % 2, 0u);
  EXPECT_EQ(printed[printed.size() - 2], speed_scale_line(250));
  EXPECT_EQ(printed.back(), percentage_scale_line());
  EXPECT_EQ(printed[printed.size() - 3].substr(0, 9), "        |");
}

TEST(GraphPrintout, EscAtThePrinterPromptPrintsNothing) {
  ReportMachine m;
  hand_over_records(m, 3);
  m.enter().press("G").enter().press("B").press(keys::f6).press("F").press(keys::esc);
  ViewRun run(m);
  run.run();
  EXPECT_TRUE(m.captured_printer().jobs.empty());
  EXPECT_EQ(run.at(2, 10, 12), "█ REPRESENTS");
}

TEST(GraphPrintout, ThePagePrintoutShowsTheBarsAndTheLegend) {
  ReportMachine m;
  hand_over(m, record("07-04-85", "C   1", " 500", " 100", " 100", " 1", " 100"), "2");
  m.enter().press("G").enter().press("C").press(keys::f6).press("P").enter();
  ViewRun run(m);
  run.run();
  const auto printed = run.printed_lines();
  ASSERT_EQ(printed.size(), 24u);
  // Screen row 21: the scale's 0, the two full bars, the grid line.
  EXPECT_EQ(printed[18], "*      0 o:" + std::string(68, '_') + "*");
  EXPECT_EQ(printed[2], "*    100 " + std::string(70, '_') + "*");  // row 5: above the bars
  EXPECT_EQ(printed[3], "*    100%o:" + std::string(68, ' ') + "*");
  EXPECT_EQ(printed[19], "*  E #   01" + std::string(68, ' ') + "*");
  EXPECT_EQ(printed[22], std::string(80, '*'));
  EXPECT_EQ(printed[23], "          o REPRESENTS THE READING RATE     : REPRESENTS COMPREHENSION");
}

}  // namespace
}  // namespace kestrave
