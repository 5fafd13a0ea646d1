// What a data disk may hold that the trainer did not write: links to files
// elsewhere, named pipes, a student file with odd texts, a hand-off file
// that has gone. Nothing may reach outside the disk's folder, hang, or
// keep the student from saving.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "platform/keys.hpp"
#include "platform/pc_error.hpp"
#include "readings/reading_report.hpp"
#include "readings/report_preparation.hpp"
#include "student/progress_record.hpp"
#include "student/student_file.hpp"
#include "support/outside_file.hpp"
#include "support/time_guard.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

namespace fs = std::filesystem;
using namespace kestrave::testing;

const std::string handed_back = record_file("\"DATA\"\r\n\"b:JO-\"\r\n");
const std::string nothing_pending = record_file("\"DATA\"\r\n\"-+0000+-\"\r\n");
constexpr auto generous = std::chrono::seconds(20);

std::string outside_path(const FakeMachine& m) { return m.drive_dir('B') + "/../outside"; }

void plant_link(const FakeMachine& m, const std::string& name, const std::string& to) {
  std::error_code ec;
  fs::remove(m.drive_dir('B') + "/" + name, ec);
  fs::create_symlink(to, m.drive_dir('B') + "/" + name);
}

void plant_pipe(const FakeMachine& m, const std::string& name) {
  std::error_code ec;
  fs::remove(m.drive_dir('B') + "/" + name, ec);
  ASSERT_EQ(::mkfifo((m.drive_dir('B') + "/" + name).c_str(), 0644), 0);
}

ExerciseResult drill_result() {
  ExerciseResult r;
  r.kind = ExerciseKind::push_down;
  r.label = "D   1";
  r.maximum_text = "****";
  r.average_text = " 240";
  r.minimum_text = "****";
  r.comprehension_text = "  80";
  r.speed = 240;
  r.comprehension = 80;
  return r;
}

int code_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const PcError& e) {
    return e.code();
  }
  return 0;
}

TEST(DataDiskLinks, TheStartUpRewritesTheHandOffFileAndNotALinkBesideIt) {
  FakeMachine m;
  const OutsideFile outside(outside_path(m), "outside bytes");
  plant_link(m, ".kestrave-KVRXD.new", outside.path());
  plant_link(m, ".kestrave-kvrxd", outside.path());
  hand_over_jo_smith(m);
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.t.file_open_flag, 1);
  EXPECT_EQ(m.file('B', "KVRXD"), nothing_pending);
  EXPECT_TRUE(outside.untouched());
  EXPECT_EQ(folder_entries(m.drive_dir('B')), (std::vector<std::string>{"JO-", "KVRXD"}));
}

// The date the date prompt gives (the host's calendar gives 07-04-85).
constexpr const char* typed_date = "07/04/85";
constexpr const char* host_date = "07-04-85";

// A student file that is a link is not there, even when what it points to
// is a good student file: the start-up's take-over fails silently, on to
// the menu with no student file open.
TEST(DataDiskLinks, AStudentFileThatIsALinkIsNotThere) {
  FakeMachine m;
  const OutsideFile outside(outside_path(m), fresh_student_file("SOMEONE ELSE", "01/05/84"));
  m.put_file('B', "KVRXD", handed_back);
  plant_link(m, "JO-", outside.path());
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.t.file_open_flag, 0);
  EXPECT_EQ(run.at(2, 6, 9), "FUNCTIONS");
  EXPECT_TRUE(outside.untouched());
}

// Links planted under the student's files while the trainer runs: the
// store replaces the links by the files and never writes through them. A
// student file that has become a link is not there: the store, which reads
// it first, gives "not present" and writes nothing.
TEST(DataDiskLinks, TheUpdateAndTheAppendReplaceTheLinksNotWhatTheyPointTo) {
  FakeMachine m;
  const OutsideFile outside(outside_path(m), fresh_student_file("SOMEONE ELSE", "01/05/84"));
  hand_over_jo_smith(m);
  TrainerRun run(m);
  run.run();
  ASSERT_EQ(run.t.file_open_flag, 1);
  for (const char* name : {"KVRXD", "JO-.DAT", ".kestrave-JO-.new", ".kestrave-JO-.DAT.new"})
    plant_link(m, name, outside.path());
  append_progress_record(run.t, drill_result());
  EXPECT_TRUE(outside.untouched());
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07-04-85D   1**** 240****SR  80");
  EXPECT_NE(m.file('B', "JO-")->find("\"JO SMITH\",\"07-04-85\""), std::string::npos);
  EXPECT_EQ(m.file('B', "KVRXD"), nothing_pending);
  for (const char* name : {"KVRXD", "JO-", "JO-.DAT"})
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(m.drive_dir('B') + "/" + name))) << name;

  plant_link(m, "JO-", outside.path());
  EXPECT_EQ(code_of([&] { append_progress_record(run.t, drill_result()); }), 53);
  EXPECT_EQ(code_of([&] { update_student_file(run.t); }), 53);
  EXPECT_TRUE(outside.untouched());
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07-04-85D   1**** 240****SR  80");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(m.drive_dir('B') + "/JO-")));
}

// A named pipe under a name the trainer reads blocks an ordinary open for
// ever; the trainer refuses it at once (each case runs under a time limit
// so that a hang fails the test).
TEST(DataDiskPipes, AtTheStartUpTheyTakeTheSilentRoute) {
  // A pipe for the hand-off file: the date prompt; for the student file it
  // names: the menu, with no student file open.
  for (const auto& [pipe_name, date] : {std::pair{"KVRXD", typed_date}, std::pair{"JO-", host_date}}) {
    FakeMachine m;
    m.put_file('B', "KVRXD", handed_back);
    plant_pipe(m, pipe_name);
    if (std::string(pipe_name) == "KVRXD") answer_date_prompt(m);
    TrainerRun run(m);
    const auto found = finished_within(generous, [&] {
      run.run();
      return run.t.todays_date + " " + std::to_string(run.t.file_open_flag);
    });
    EXPECT_EQ(found, std::string(date) + " 0") << pipe_name;
  }
}

TEST(DataDiskPipes, OpenDataFileEndsInTheErrorScreen) {
  FakeMachine m;
  answer_date_prompt(m);
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n"));
  plant_pipe(m, "JO-");
  choose(m, 1, 1);
  m.press("Y").enter().type("JO SMITH").enter();
  TrainerRun run(m);
  const auto message = finished_within(generous, [&] {
    run.run();
    return run.at(12, 16, 48);
  });
  EXPECT_EQ(message, "AN ERROR HAS OCCURRED ON A I/O DEVICE OPERATION.");
}

TEST(DataDiskPipes, TheUpdateAndTheAppendFailWithTheDeviceError) {
  for (const char* pipe_name : {"KVRXD", "JO-", "JO-.DAT"}) {
    FakeMachine m;
    hand_over_jo_smith(m);
    TrainerRun run(m);
    run.run();
    ASSERT_EQ(run.t.file_open_flag, 1);
    plant_pipe(m, pipe_name);
    const auto codes = finished_within(generous, [&] {
      return std::to_string(code_of([&] { update_student_file(run.t); })) + " " +
             std::to_string(code_of([&] { append_progress_record(run.t, drill_result()); }));
    });
    EXPECT_EQ(codes, std::string(pipe_name) == "JO-.DAT" ? "0 57" : "57 57") << pipe_name;
    EXPECT_TRUE(fs::is_fifo(m.drive_dir('B') + "/" + pipe_name));
  }
}

// A rewrite cut short between its write and its rename (the program killed
// there) leaves the old file whole: the start-up's rewrite of the hand-off
// file, then the update's of the student file. The next start-up takes the
// student over as before and leaves no temporary file behind.
TEST(DataDiskRewrites, ACutRewriteLeavesTheOldFileAndTheNextStartTidiesUp) {
  FakeMachine m;
  hand_over_jo_smith(m);
  m.drives().set_cut_before_rename('B', true);
  TrainerRun run(m);
  EXPECT_THROW(run.run(), RewriteCutShort);
  EXPECT_EQ(m.file('B', "KVRXD"), handed_back);
  StudentRecord changed;
  changed.name = "CHANGED";
  EXPECT_THROW(write_student_items(m.drives(), "b:JO-", changed), RewriteCutShort);
  EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84"));
  EXPECT_EQ(folder_entries(m.drive_dir('B')).size(), 4u);  // two leftovers

  FakeMachine next;
  fs::copy(m.drive_dir('B'), next.drive_dir('B'), fs::copy_options::recursive);
  next.enter();
  TrainerRun again(next);
  again.run();
  EXPECT_EQ(again.t.file_open_flag, 1);
  EXPECT_EQ(again.t.student.name, "JO SMITH");
  EXPECT_EQ(folder_entries(next.drive_dir('B')), (std::vector<std::string>{"JO-", "KVRXD"}));
  EXPECT_EQ(next.file('B', "KVRXD"), nothing_pending);
}

// A hand-off file gone from the data disk is written anew by the update, as
// a fresh disk has it, so Return To The System and every store still work.
TEST(DataDiskHandOff, TheUpdateWritesAMissingHandOffFileAnew) {
  FakeMachine m;
  hand_over_jo_smith(m);
  for (int i = 0; i < 4; ++i) m.press(keys::right);
  m.enter().press(keys::down).enter();  // EXIT > Return To The System
  m.press("Y").enter();
  bool removed = false;
  m.sound().on_play = [&](const Tone&) {
    if (!removed) removed = fs::remove(m.drive_dir('B') + "/KVRXD");
  };
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::exited);
  EXPECT_TRUE(removed);
  EXPECT_EQ(m.file('B', "KVRXD"), nothing_pending);
  EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84"));
}

// An emptied data folder (a stick taken out of its mount point) is not the
// student's disk: the update and the report's store give "not present" and
// write nothing, the report stays on the screen, and once the disk is back
// F2 stores the record.
TEST(DataDiskHandOff, AnEmptiedFolderIsNotTheDiskUntilTheDiskIsBack) {
  FakeMachine m;
  hand_over_jo_smith(m);
  TrainerRun run(m);
  run.run();
  ASSERT_EQ(run.t.file_open_flag, 1);
  run.t.todays_date = "07/04/85";
  const std::string stick = m.drive_dir('B') + "-stick";
  fs::rename(m.drive_dir('B'), stick);
  fs::create_directory(m.drive_dir('B'));
  EXPECT_EQ(code_of([&] { update_student_file(run.t); }), 53);
  EXPECT_EQ(folder_entries(m.drive_dir('B')), std::vector<std::string>{});

  std::vector<std::string> seen;  // row 12 and the folder as each key is taken
  m.scripted_keyboard().on_take = [&](const std::string&) {
    seen.push_back(run.at(12, 14, 52) + " " + std::to_string(folder_entries(m.drive_dir('B')).size()));
    if (seen.size() == 3) {  // the disk back before the second F2
      fs::remove_all(m.drive_dir('B'));
      fs::rename(stick, m.drive_dir('B'));
    }
  };
  m.press(keys::f2).enter().press(keys::f2);
  reading_report(run.t, prepare_counted_report(run.t.student, ExerciseKind::non_manual, 500, 100, 64));
  m.scripted_keyboard().on_take = {};
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1], "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE. 0");
  EXPECT_EQ(seen[2], "            AVERAGE SPEED:   300 Words Per Minute    0");
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07/04/85O   1**** 300****SR  64");
  EXPECT_EQ(read_student_items(m.drives(), "b:JO-").next_record_number, 2);
  EXPECT_EQ(m.file('B', "KVRXD"), nothing_pending);
}

// Texts of a student file not written by the trainer: a double quote in the
// name is dropped and over-long texts are cut, so that what was read can be
// shown in its field and written back.
TEST(StudentFileTexts, AQuoteIsDroppedAndLongTextsAreCutWhenRead) {
  FakeMachine m;
  std::string line = "JO\"E SMITH,\"" + std::string(40, 'N') + "\",\"01/05/1984\"";
  for (int i = 0; i < 5; ++i) line += ",\"00/00/00\"";
  line += ",1";
  for (int i = 0; i < 17; ++i) line += ",0";
  for (int i = 0; i < 4; ++i) line += ",1";
  m.put_file('B', "KVRXD", handed_back);
  m.put_file('B', "JO-", record_file(line + "\r\n"));
  m.enter();
  TrainerRun run(m);
  run.run();
  ASSERT_EQ(run.t.file_open_flag, 1);
  EXPECT_EQ(run.t.student.name, "JOE SMITH");
  EXPECT_EQ(run.t.student.starting_date, std::string(8, 'N'));
  EXPECT_EQ(run.t.student.last_reading_date, "01/05/19");
  update_student_file(run.t);
  EXPECT_EQ(m.file('B', "JO-")->substr(0, 44), "\"JOE SMITH\",\"NNNNNNNN\",\"01/05/19\",\"00/00/00\"");

  m.put_file('B', "KVRXD", handed_back);
  std::string long_name = "\"" + std::string(40, 'L') + "\"" + line.substr(line.find(','));
  m.put_file('B', "JO-", record_file(long_name + "\r\n"));
  m.enter();
  TrainerRun second(m);
  second.run();
  EXPECT_EQ(second.t.student.name, std::string(31, 'L'));
}

}  // namespace
}  // namespace kestrave
