/*
 * Checks the table report on paper, first through the functions that build its lines and then
 * through whole runs on a fake machine. Each run puts student files on drive B, queues the keys
 * that lead from the menu to the printer, plays them through ViewRun and looks at the captured
 * jobs or the screen. Keys must be queued before the run, since nothing is typed during it.
 * Between them the tests pin how pages are filled, how a printer command is put before the text,
 * and what Esc leaves behind at each stage.
 */
#include <gtest/gtest.h>

#include "report/table_printout.hpp"
#include "view_run.hpp"

namespace kestrave {
namespace {

using report_testing::esc_while_printing;
using report_testing::exercise_at_esc;
using report_testing::hand_over;
using report_testing::hand_over_records;
using report_testing::numbered_records;
using report_testing::record;
using report_testing::ReportMachine;
using report_testing::ViewRun;

// Nine lines open each page, so the first record of a page is at index 9 from the page's start.
const std::vector<std::string> jo_smith_heading = {
    "",
    "                       * THE KESTRAVE *",
    "                                PROGRESS REPORT",
    "                                    JO SMITH",
    "                                    07-04-85",
    "",
    "",
    " E #      DATE     READING #   MINIMUM   AVERAGE   MAXIMUM   QUIZ   COMP %",
    "------ ---------- ----------- --------- --------- --------- ------ ---------",
};

// The keys from the table's F6 to a full printout with no printer command.
void full_printout_keys(FakeMachine& m) { m.enter().press("r").press(keys::f6).press("F").press("N").enter(); }

// The range must lie within the list, as nothing here checks it; callers assert the size of the
// printout first.
std::vector<std::string> lines(const std::vector<std::string>& all, std::size_t from, std::size_t count) {
  return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

TEST(TablePrintout, TheLinesOfAPrintedPage) {
  EXPECT_EQ(table_page_heading("JO SMITH", "07-04-85"), jo_smith_heading);
  // A record stores maximum, average, minimum, but the line shows them the other way round, so the
  // "****" given first comes out last. Speeds are passed on as text, which lets asterisks through.
  // In the second record the tab and the escape byte inside the date print as '*', so they do not
  // reach the printer as control codes.
  EXPECT_EQ(table_printed_line(7, record("07-04-85", "M  12", "****", " 412", " 398", " 2", " 100")),
            "    7   07-04-85     M  12        398       412      ****      2      100");
  // clang-format off
  EXPECT_EQ(table_printed_line(51, record(std::string("07\t04\x1b" "85", 8), "C   1", " 300", " 250", " 200",
                                          " 1", "  80")),
            "   51   07*04*85     C   1        200       250       300      1       80");
  // clang-format on
  EXPECT_EQ(page_foot(1), (std::vector<std::string>{"", "", "", "", std::string(37, ' ') + "- 1 -", "", ""}));
  EXPECT_EQ(page_foot(12)[4], std::string(36, ' ') + "- 12 -");
  const auto last = last_page_foot(2, 1);
  EXPECT_EQ(last.size(), 58u);
  EXPECT_EQ(last[53], std::string(35, ' ') + "- 2 -");
}

TEST(TablePrintout, LineCountsOfTheFullPrintout) {
  // A page that is followed by another has 9 heading lines, 50 records and 7 foot lines, 66 in
  // all; the last page has 68 however few records it holds. So 50 records still fit on one page,
  // 51 give 66 + 68 = 134, and 101 give 2 * 66 + 68 = 200.
  const struct {
    int n;
    std::size_t lines;
  } cases[] = {{0, 68}, {15, 68}, {50, 68}, {51, 134}, {100, 134}, {101, 200}};
  for (const auto& c : cases) {
    ReportMachine m;
    hand_over_records(m, c.n);
    full_printout_keys(m);
    ViewRun run(m);
    run.run();
    EXPECT_EQ(run.printed_lines().size(), c.lines) << c.n;
    EXPECT_EQ(m.captured_printer().jobs.size(), 1u);
  }
}

TEST(TablePrintout, NoRecordsPrintTheHeadingAndTheLastFoot) {
  ReportMachine m;
  // No progress file at all, and a next-record number of 1, which stands for zero records.
  hand_over(m, std::nullopt, "1");
  full_printout_keys(m);
  ViewRun run(m);
  run.run();
  const auto printed = run.printed_lines();
  ASSERT_EQ(printed.size(), 68u);
  EXPECT_EQ(lines(printed, 0, 9), jo_smith_heading);
  for (std::size_t i = 9; i < 68; ++i) EXPECT_EQ(printed[i], i == 63 ? std::string(35, ' ') + "- 1 -" : "") << i;
}

TEST(TablePrintout, FiftyOneRecordsMakeTwoPages) {
  ReportMachine m;
  hand_over_records(m, 51);
  full_printout_keys(m);
  ViewRun run(m);
  run.run();
  const auto printed = run.printed_lines();
  ASSERT_EQ(printed.size(), 134u);
  EXPECT_EQ(printed[9], "    1   07-04-85     C   1        200       250       300      1       80");
  EXPECT_EQ(printed[58].substr(0, 5), "   50");
  EXPECT_EQ(lines(printed, 59, 7), page_foot(1));
  EXPECT_EQ(lines(printed, 66, 9), jo_smith_heading);
  EXPECT_EQ(printed[75].substr(0, 5), "   51");
  for (std::size_t i = 76; i < 134; ++i) EXPECT_EQ(printed[i], i == 129 ? std::string(35, ' ') + "- 2 -" : "") << i;
}

TEST(TablePrintout, ThePrinterCommandGoesAtTheHeadOfTheJob) {
  ReportMachine m;
  hand_over_records(m, 1);
  m.enter().press("r").press(keys::f6).press("F").press("Y");
  m.type("27").enter().type("E").enter().type("0").enter();
  m.press("n").enter();
  ViewRun run(m);
  run.run();
  ASSERT_EQ(m.captured_printer().jobs.size(), 1u);
  // The command is code, character, code: 27, E and 0. A line end follows it, and then comes the
  // heading's own blank line, hence two line ends before the first space. The expected text is
  // built with its length, because the zero byte would otherwise end it after two characters.
  const std::string& job = m.captured_printer().jobs[0];
  // clang-format off
  EXPECT_EQ(job.substr(0, 8), std::string("\x1b" "E\0\r\n\r\n ", 8));
  // clang-format on
}

TEST(TablePrintout, ACodeAbove255IsAskedAgain) {
  ReportMachine m;
  hand_over_records(m, 1);
  m.enter().press("r").press(keys::f6).press("F").press("Y");
  // 300 and 256 do not fit in a byte, so each is dropped and the same field takes the next number;
  // 255 is the highest accepted. The job therefore starts with 12, x and 255.
  m.type("300").enter().type("12").enter().type("x").enter().type("256").enter().type("255").enter();
  m.press("n").enter();
  ViewRun run(m);
  run.run();
  ASSERT_EQ(m.captured_printer().jobs.size(), 1u);
  EXPECT_EQ(m.captured_printer().jobs[0].substr(0, 5), "\x0cx\xff\r\n");
}

TEST(TablePrintout, TheFieldsOfTheCommandShowOnThePromptLine) {
  ReportMachine m;
  hand_over_records(m, 1);
  m.enter().press("r").press(keys::f6).press("F").press("Y").type("27").enter().type("E");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 57), "ENTER A PRINTER COMMAND?      chr$( 27  ); E ;chr$(     )");
}

TEST(TablePrintout, EscInACommandFieldSendsNothing) {
  // Esc in the first, second and third field in turn.
  const std::vector<std::vector<std::string>> typed = {
      {keys::esc},
      {"2", "7", keys::enter, keys::esc},
      {"2", "7", keys::enter, "E", keys::enter, keys::esc},
  };
  for (const auto& keys_typed : typed) {
    ReportMachine m;
    hand_over_records(m, 1);
    m.enter().press("r").press(keys::f6).press("F").press("Y");
    for (const auto& key : keys_typed) m.press(key);
    ViewRun asked(m);
    asked.run();
    EXPECT_EQ(asked.at(2, 3, 44), "DO YOU WANT TO ENTER A PRINTER COMMAND?(Y/N)");
    EXPECT_TRUE(m.captured_printer().jobs.empty());

    // The same keys on a second machine, followed by N, make a real printout. A code entered
    // before Esc and kept by mistake would show at the head of this job.
    ReportMachine printed;
    hand_over_records(printed, 1);
    printed.enter().press("r").press(keys::f6).press("F").press("Y");
    for (const auto& key : keys_typed) printed.press(key);
    printed.press("N").enter();
    ViewRun run(printed);
    run.run();
    ASSERT_EQ(printed.captured_printer().jobs.size(), 1u);
    EXPECT_EQ(printed.captured_printer().jobs[0].substr(0, 2), "\r\n");  // the heading's blank line first
  }
}

TEST(TablePrintout, EscAtAQuestionPrintsNothing) {
  // In the last case the first Esc leaves the command field for the question, and the second
  // leaves the question.
  const std::vector<std::vector<std::string>> cases = {{keys::esc}, {"N", keys::esc}, {"Y", keys::esc, keys::esc}};
  for (const auto& c : cases) {
    ReportMachine m;
    hand_over_records(m, 1);
    m.enter().press("r").press(keys::f6).press("F");
    for (const auto& key : c) m.press(key);
    ViewRun run(m);
    run.run();
    EXPECT_TRUE(m.captured_printer().jobs.empty());
    EXPECT_EQ(run.at(2, 3, 33), "USE THE COMMAND KEYS SHOWN BELOW ");
  }
}

// The shorter question after the longer one leaves nothing of it behind.
TEST(TablePrintout, ThePrinterCommandQuestionStandsAlone) {
  ReportMachine m;
  hand_over_records(m, 1);
  m.enter().press("r").press(keys::f6).press("F");
  ViewRun run(m);
  run.run();
  // The 45 characters of text and 33 blanks cover columns 2 to 79, so a leftover anywhere between
  // the edges fails the test.
  EXPECT_EQ(run.at(2, 2, 78), " DO YOU WANT TO ENTER A PRINTER COMMAND?(Y/N)" + std::string(33, ' '));
}

TEST(TablePrintout, EscWhilePrintingStopsAfterTheRecordBeingPrinted) {
  ReportMachine m;
  hand_over_records(m, 120);
  full_printout_keys(m);
  std::string shown_when_esc;
  esc_while_printing(m, shown_when_esc);
  ViewRun run(m);
  run.run();
  const int at_esc = exercise_at_esc(shown_when_esc);
  ASSERT_GT(at_esc, 0) << shown_when_esc;
  // Below 50 the stop falls on the first page, which the size of 68 and the indexes below depend
  // on.
  EXPECT_LT(at_esc, 50);
  const auto printed = run.printed_lines();
  // One page: the records up to the one being printed, then the last foot.
  ASSERT_EQ(printed.size(), 68u);
  EXPECT_EQ(std::stoi(printed[8 + static_cast<std::size_t>(at_esc)].substr(0, 5)), at_esc);
  EXPECT_EQ(printed[9 + static_cast<std::size_t>(at_esc)], "");
  EXPECT_EQ(printed[63], std::string(35, ' ') + "- 1 -");
}

TEST(PagePrintout, TheScreenBetweenAsterisks) {
  ReportMachine m;
  hand_over_records(m, 1);
  m.enter().press("r").press(keys::f6).press("P").enter();
  ViewRun run(m);
  run.run();
  const auto printed = run.printed_lines();
  // Unlike the full printout, the page printout takes Enter straight after P, with no printer
  // command question between.
  ASSERT_EQ(printed.size(), 23u);
  EXPECT_EQ(printed[0], std::string(80, '*'));
  EXPECT_EQ(printed[1], "*" + std::string(13, ' ') + "* THE KESTRAVE PROGRESS REPORT *" + std::string(33, ' ') + "*");
  // The asterisks take the place of the first and last of the 80 columns, so the text between them
  // keeps its screen position.
  EXPECT_EQ(printed[6], "*       1   07-04-85   C   1      200       250       300      1        80     *");
  EXPECT_EQ(printed[22], std::string(80, '*'));
}

}  // namespace
}  // namespace kestrave
