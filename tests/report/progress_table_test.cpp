/*
 * Runs the report program up to its progress table and reads the screen back: heading, record
 * rows, paging, the printout question and errors with the data file. Each test hands over a
 * student file and records, queues its keys and then runs the program; Enter answers for the data
 * disk and R chooses the table. The table shows 15 records a page in rows 9 to 23, which
 * expect_record_rows checks for most of the tests.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "report/progress_table.hpp"
#include "view_run.hpp"

namespace kestrave {
namespace {

using report_testing::hand_over;
using report_testing::hand_over_records;
using report_testing::numbered_records;
using report_testing::record;
using report_testing::ReportMachine;
using report_testing::ViewRun;

// The width between the frame's two edges, columns 2 to 79.
const std::string blank_row(78, ' ');

// Takes the records to be numbered in their RD # field, as C and a number padded to four places,
// and checks that count of them from row 9 on. The remaining rows up to 23 must be blank across
// their whole width, so leftovers of an earlier page are noticed too.
void expect_record_rows(const ViewRun& run, int first, int count) {
  for (int k = 0; k < 15; ++k) {
    const std::string shown = run.at(9 + k, 24, 5);
    if (k < count) {
      const std::string number = std::to_string(first + k);
      // The number must have one to four digits: the subtraction is unsigned and would wrap round
      // for a longer one.
      EXPECT_EQ(shown, "C" + std::string(4 - number.size(), ' ') + number) << "row " << 9 + k;
    } else {
      EXPECT_EQ(run.at(9 + k, 2, 78), blank_row) << "row " << 9 + k;
    }
  }
}

// Paging with no records must leave the empty page standing, so both a right arrow and a 6 are
// pressed before the screen is read.
TEST(ProgressTable, ANewStudentSeesTheHeadingAndFifteenBlankRows) {
  ReportMachine m;
  hand_over(m, std::nullopt, "1");
  m.enter().press("r").press(keys::right).press("6");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(4, 15, 32), "* THE KESTRAVE PROGRESS REPORT *");
  EXPECT_EQ(run.at(5, 3, 14), "NAME: JO SMITH");
  EXPECT_EQ(run.at(5, 65, 14), "DATE: 07-04-85");
  EXPECT_EQ(run.at(7, 3, 72), "   E #     DATE      RD #    MINIMUM   AVERAGE   MAXIMUM   QUIZ   COMP %");
  EXPECT_EQ(run.at(8, 3, 74), "  ------ ---------- ------- --------- --------- --------- ------ ---------");
  expect_record_rows(run, 1, 0);
  EXPECT_EQ(run.at(2, 3, 33), "USE THE COMMAND KEYS SHOWN BELOW ");
  EXPECT_EQ(run.at(25, 3, 59), "<Esc> MENU  <←> PREVIOUS PAGE  <→> NEXT PAGE  <F6> PRINTOUT");
  EXPECT_FALSE(m.file('B', "JO-.DAT"));  // nothing is created
}

// A record stores the maximum first, then the average and the minimum, while the table shows them
// the other way round. Three different values make a mix-up visible.
TEST(ProgressTable, ARecordShowsItsFieldsUnderTheirHeadings) {
  ReportMachine m;
  hand_over(m, record("07-04-85", "M  12", "****", " 412", " 398", " 2", " 100"), "2");
  m.enter().press("R");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(9, 2, 73), "       1   07-04-85   M  12      398       412      ****      2       100");
  EXPECT_EQ(run.at(9, 34, 4), " 398");  // the minimum under MINIMUM
  EXPECT_EQ(run.at(9, 44, 4), " 412");
  EXPECT_EQ(run.at(9, 54, 4), "****");  // the maximum as stored
  EXPECT_EQ(run.at(9, 63, 2), " 2");
  EXPECT_EQ(run.at(9, 71, 4), " 100");
}

// With 51 records the pages begin at 1, 16, 31 and 46, so the fourth 6 finds no further page and
// the last one keeps its 6 rows. The up and down arrows and x leave the second page as it is.
TEST(ProgressTable, PagesOfFifteen) {
  const struct {
    int n;
    std::vector<std::string> keys;
    int first_shown;
    int rows_shown;
  } cases[] = {
      {15, {}, 1, 15},
      {15, {keys::right}, 1, 15},  // one page: the right arrow redraws it
      {16, {keys::right}, 16, 1},
      {16, {"6", keys::right}, 16, 1},
      {16, {keys::right, "4"}, 1, 15},
      {16, {keys::right, keys::left}, 1, 15},
      {51, {"6", "6", "6", "6"}, 46, 6},
      {51, {"6", keys::up, keys::down, "x"}, 16, 15},
  };
  for (const auto& c : cases) {
    ReportMachine m;
    hand_over_records(m, c.n);
    m.enter().press("r");
    for (const auto& key : c.keys) m.press(key);
    ViewRun run(m);
    run.run();
    SCOPED_TRACE(c.n);
    expect_record_rows(run, c.first_shown, c.rows_shown);
  }
}

// Twenty records make two pages, so the right arrow has somewhere to go. A left arrow on the first
// page changes nothing, while on the graph it redraws.
TEST(ProgressTable, OnlyPagingKeysRedraw) {
  const struct {
    std::vector<std::string> keys;
    bool redrawn;
  } cases[] = {
      {{keys::left}, false},  // the first page stays as it is
      {{"4"}, false},        {{keys::up}, false},   {{keys::down}, false},
      {{"x"}, false},        {{keys::right}, true}, {{keys::right, keys::left}, true},
  };
  for (const auto& c : cases) {
    ReportMachine m;
    hand_over_records(m, 20);
    m.enter().press("r");
    for (const auto& key : c.keys) m.press(key);
    // The first paging key finds a mark on the page; a redraw wipes it.
    bool marked = false;
    m.watched().on_key = [&](const std::string& key) {
      if (!marked && key == c.keys.front()) {
        m.screen().put_cell(12, 30, 'Z', 7);
        marked = true;
      }
    };
    ViewRun run(m);
    run.run();
    EXPECT_EQ(run.at(12, 30, 1) != "Z", c.redrawn) << ::testing::PrintToString(c.keys);
  }
}

TEST(ProgressTable, EscLeavesForTheReturnQuestion) {
  ReportMachine m;
  hand_over_records(m, 3);
  m.enter().press("r").press(keys::esc);
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 46), "DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)");
}

// The x is no answer to the printout question, which stays open until Esc goes back to the table.
TEST(ProgressTable, BackFromThePrintoutQuestionTheKeysAreShownAgain) {
  ReportMachine m;
  hand_over_records(m, 3);
  m.enter().press("r").press(keys::f6);
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 46), "DO YOU WANT A PAGE REPORT OR FULL REPORT?(P/F)");

  ReportMachine back;
  hand_over_records(back, 3);
  back.enter().press("r").press(keys::f6).press("x").press(keys::esc);
  ViewRun run_back(back);
  run_back.run();
  // The blanks at the end matter: the question is longer than the line that replaces it, and its
  // tail must be wiped.
  EXPECT_EQ(run_back.at(2, 3, 46), "USE THE COMMAND KEYS SHOWN BELOW              ");
  EXPECT_EQ(run_back.at(25, 3, 14), "<Esc> MENU  <←");
  expect_record_rows(run_back, 1, 3);
}

// Any key dismisses the message, here an x. The right arrow then stays on the first page, since
// the pages are counted from the three records found.
TEST(ProgressTable, ACountBeyondTheFileShowsTheRecordsThereAre) {
  ReportMachine m;
  hand_over(m, numbered_records(3), "1E+30");
  m.enter().press("R");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 65), "ONLY 3 OF THE 1E+30 RECORDS ARE ON THE DISK. PRESS THE ENTER KEY.");

  ReportMachine after;
  hand_over(after, numbered_records(3), "1E+30");
  after.enter().press("R").press("x").press(keys::right);
  ViewRun run_after(after);
  run_after.run();
  expect_record_rows(run_after, 1, 3);
  EXPECT_EQ(run_after.at(2, 3, 33), "USE THE COMMAND KEYS SHOWN BELOW ");
}

// The value is the number of the next exercise, one more than the records: 3.4 rounds to 3 and
// shows 2, 3.5 rounds to 4 and shows 3. A result below 0 shows none, and 99999999 is held to the
// four records in the file.
TEST(ProgressTable, CountsAreRoundedAndNeverNegative) {
  const struct {
    const char* next;
    int shown;
  } cases[] = {{"3.4", 2}, {"3.5", 3}, {"-5", 0}, {"0", 0}, {"99999999", 4}};
  for (const auto& c : cases) {
    ReportMachine m;
    hand_over(m, numbered_records(4), c.next);
    m.enter().press("R").press("x");  // the key after a message of missing records
    ViewRun run(m);
    run.run();
    expect_record_rows(run, 1, c.shown);
  }
}

// Each page reads only its own records, and a file gone by then is still
// the error of a missing file, not a page of blanks.
TEST(ProgressTable, AFileGoneBeforeTheNextPageIsAnError) {
  ReportMachine m;
  hand_over_records(m, 20);
  m.enter().press("R").press("6");
  // The file is removed when the program takes the 6, after the first page was shown and before
  // the second is read.
  m.watched().on_key = [&](const std::string& key) {
    if (key == "6") std::remove((m.drive_dir('B') + "/JO-.DAT").c_str());
  };
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(12, 14, 52), "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.");
  EXPECT_EQ(run.at(13, 29, 4), "( 53");
}

// A next exercise number of 4 promises three records, so here the absent file is an error, unlike
// for a new student with a number of 1.
TEST(ProgressTable, AMissingFileWithRecordsCountedIsAnError) {
  ReportMachine m;
  hand_over(m, std::nullopt, "4");
  m.enter().press("R");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(12, 14, 52), "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.");
  EXPECT_EQ(run.at(13, 29, 4), "( 53");

  // A key after the error leads back to the opening screen and its request for the data disk, and
  // the failed reading has not created the file.
  ReportMachine again;
  hand_over(again, std::nullopt, "4");
  again.enter().press("R").press("x");
  ViewRun run_again(again);
  run_again.run();
  EXPECT_EQ(run_again.at(8, 23, 16), "* THE KESTRAVE *");
  EXPECT_EQ(run_again.at(2, 3, 42), "INSERT YOUR K/S DATA DISK INTO DISK DRIVE ");
  EXPECT_FALSE(again.file('B', "JO-.DAT"));
}

// The blank after the 31st letter shows where the name is cut, so that it cannot run into the date
// at column 65.
TEST(ProgressTable, ALongNameIsCutToThirtyOneCharacters) {
  ReportMachine m;
  hand_over(m, std::nullopt, "1", std::string(200, 'N'));
  m.enter().press("R");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(5, 3, 38), "NAME: " + std::string(31, 'N') + " ");
  EXPECT_EQ(run.at(5, 65, 14), "DATE: 07-04-85");
}

TEST(ProgressTable, AnyBytesInARecordStayInTheirRow) {
  ReportMachine m;
  // The length 5 is given because the text holds a zero byte, which would otherwise end it. With
  // the 26 bytes after it this makes one whole record of 31, so the good record behind it is still
  // found at its place.
  const std::string bad = std::string("\r\n\x1a\0\x1b", 5) + std::string(26, '\xb1');
  hand_over(m, bad + numbered_records(1) + "partial", "4");
  m.enter().press("R");
  ViewRun run(m);
  run.run();
  // Two whole records and a part of one: the part is not shown.
  EXPECT_EQ(run.at(2, 3, 61), "ONLY 2 OF THE 3 RECORDS ARE ON THE DISK. PRESS THE ENTER KEY.");

  ReportMachine shown;
  hand_over(shown, bad + numbered_records(1) + "partial", "4");
  shown.enter().press("R").press("x");
  ViewRun run_shown(shown);
  run_shown.run();
  // The bad record's bytes show as the PC's characters in their fields.
  EXPECT_EQ(run_shown.at(9, 2, 19), "       1   ♪◙→ ←▒▒▒");
  EXPECT_EQ(run_shown.at(9, 71, 9), "▒▒▒▒     ");
  EXPECT_EQ(run_shown.at(10, 24, 5), "C   1");
  EXPECT_EQ(run_shown.at(11, 2, 78), blank_row);
}

}  // namespace
}  // namespace kestrave
