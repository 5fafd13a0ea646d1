// A machine with one drive: the prompts ask for the data disk in drive A,
// and its files are kept in the data folder while the program disk's stay
// in drive A's folder, so the installed program disk is never written.
#include <gtest/gtest.h>

#include <filesystem>

#include "student/progress_record.hpp"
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

// The store's data-disk check on a one-drive machine takes a data disk
// whose hand-off file has gone, and the update writes it anew.
TEST(OneDrive, AStoreWithTheHandOffFileGoneWritesItAnew) {
  FakeMachine m(one_drive());
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"JO-\"\r\n"));
  m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
  m.enter().enter();
  TrainerRun run(m);
  run.run();
  ASSERT_EQ(run.t.file_open_flag, 1);
  std::filesystem::remove(m.drive_dir('B') + "/KVRXD");
  m.enter();  // the store's data-disk prompt
  ExerciseResult r;
  r.kind = ExerciseKind::push_down;
  r.label = "D   1";
  r.maximum_text = r.minimum_text = "****";
  r.average_text = " 240";
  r.comprehension_text = "  80";
  r.speed = 240;
  r.comprehension = 80;
  append_progress_record(run.t, r);
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07-04-85D   1**** 240****SR  80");
  EXPECT_EQ(m.file('B', "KVRXD"), record_file("\"DATA\"\r\n\"-+0000+-\"\r\n"));
  EXPECT_TRUE(std::filesystem::is_empty(m.drive_dir('A')));
}

}  // namespace
}  // namespace kestrave
