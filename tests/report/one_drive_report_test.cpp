// The report program on a machine with one drive: the data disk's files
// live in the data folder, where the trainer stores them, and the table,
// the graph and both printouts read the records from there.
#include <gtest/gtest.h>

#include <algorithm>

#include "report/graph_printout.hpp"
#include "view_run.hpp"

namespace kestrave {
namespace {

using report_testing::record;
using report_testing::ReportMachine;
using report_testing::student_file;
using report_testing::ViewRun;

using report_testing::full_block;
using report_testing::grid_end;
using report_testing::shaded_block;

// JO SMITH handed over on the one drive's data disk with two records:
// averages 480 and 240, comprehension 50 and 100.
struct OneDriveReport {
  OneDriveReport() : m(one_drive()) {
    m.put_file('B', "KVRXD", "\"DATA\"\r\n\"JO-\"\r\n\x1a");
    m.put_file('B', "JO-", student_file("JO SMITH", "3"));
    m.put_file('B', "JO-.DAT",
               record("07-04-85", "C   1", " 500", " 480", " 100", " 1", "  50") +
                   record("07-04-85", "C   2", " 500", " 240", " 100", " 1", " 100"));
    m.enter();  // the data disk, in drive A
  }
  static FakeMachine::Options one_drive() {
    FakeMachine::Options o;
    o.drives = 1;
    return o;
  }
  bool printed(const std::string& line) {
    const auto lines = run.printed_lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  ReportMachine m;
  ViewRun run{m};
};

TEST(OneDriveReport, TheTableShowsTheStoredRecords) {
  OneDriveReport o;
  o.m.press("R");
  o.run.run();
  EXPECT_EQ(o.run.at(9, 2, 73), "       1   07-04-85   C   1      100       480       500      1        50");
  EXPECT_EQ(o.run.at(10, 2, 73), "       2   07-04-85   C   2      100       240       500      1       100");
  EXPECT_EQ(o.run.at(2, 3, 33), "USE THE COMMAND KEYS SHOWN BELOW ");
}

TEST(OneDriveReport, TheGraphsPageShowsTheStoredRecords) {
  OneDriveReport o;
  o.m.press("G").enter().press("B");
  o.run.run();
  int speed_rows = 0;
  int comprehension_rows = 0;
  for (int row = 6; row <= 21; ++row) {
    speed_rows += o.m.screen().char_at(row, 10) == full_block ? 1 : 0;
    comprehension_rows += o.m.screen().char_at(row, 11) == shaded_block ? 1 : 0;
  }
  EXPECT_EQ(speed_rows, 16);
  EXPECT_EQ(comprehension_rows, 8);
  EXPECT_EQ(o.run.at(22, 8, 4), "  01");
}

TEST(OneDriveReport, BothPrintoutsPrintTheStoredRecords) {
  OneDriveReport table;
  table.m.press("R").press(keys::f6).press("F").press("N").enter();
  table.run.run();
  EXPECT_TRUE(table.printed("    1   07-04-85     C   1        100       480       500      1       50"));
  EXPECT_TRUE(table.printed("    2   07-04-85     C   2        100       240       500      1      100"));

  OneDriveReport graph;
  graph.m.press("G").enter().press("B").press(keys::f6).press("F").enter();
  graph.run.run();
  EXPECT_TRUE(graph.printed("      01|" + std::string(60, 'O')));
  EXPECT_TRUE(graph.printed("      02|" + std::string(30, 'O') + grid_end + grid_end));
}

}  // namespace
}  // namespace kestrave
