// A machine with one drive: the prompts ask for the data disk in drive A,
// and its files are kept in the data folder while the program disk's stay
// in drive A's folder, so the installed program disk is never written.
#include <gtest/gtest.h>

#include "support/outside_file.hpp"
#include "support/report_run.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

FakeMachine::Options one_drive() {
  FakeMachine::Options o;
  o.drives = 1;
  return o;
}

TEST(OneDrive, TheReportProgramReadsTheDataDiskFromTheDataFolder) {
  FakeMachine m(one_drive());
  m.put_file('A', "KVRX1", record_file("\"PROGRAM\"\r\n"));
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"JO-\"\r\n"));
  m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
  m.put_file('B', "JO-.DAT", "07-04-85D   1**** 240****SR  80");
  ReportRun run(m);
  m.enter();
  EXPECT_EQ(run.run(), RunEnd::script_ended);
  EXPECT_EQ(run.at(2, 3, 54), "DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)");
  EXPECT_EQ(run.r.student.name, "JO SMITH");
  EXPECT_EQ(folder_entries(m.drive_dir('A')), std::vector<std::string>{"KVRX1"});
}

TEST(OneDrive, TheProgressReportHandOverWritesTheDataFolder) {
  FakeMachine m(one_drive());
  m.put_file('A', "KVRX1", record_file("\"PROGRAM\"\r\n"));
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"JO-\"\r\n"));
  m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
  m.enter().enter();  // the start-up's data-disk prompt, THE FILE IS OPEN
  choose(m, 1, 3);
  m.enter().enter();  // the data disk, then the program disk
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(m.file('B', "KVRXD"), record_file("\"DATA\"\r\n\"JO-\"\r\n"));
  EXPECT_EQ(folder_entries(m.drive_dir('A')), std::vector<std::string>{"KVRX1"});
  EXPECT_EQ(folder_entries(m.drive_dir('B')), (std::vector<std::string>{"JO-", "KVRXD"}));
}

}  // namespace
}  // namespace kestrave
