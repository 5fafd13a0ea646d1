#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/keys.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

// EXIT > the n-th entry, from the menu bar on FUNCTIONS.
void choose_exit_entry(FakeMachine& m, int entry) {
  for (int i = 0; i < 4; ++i) m.press(keys::right);
  m.enter();
  for (int i = 1; i < entry; ++i) m.press(keys::down);
  m.enter();
}

TEST(ReturnToTheSystem, AnythingButYesStaysAndWritesNothing) {
  for (const std::string& answer : {std::string("N"), std::string("n"), keys::esc, std::string("x")}) {
    FakeMachine m;
    hand_over_jo_smith(m);
    choose_exit_entry(m, 2);
    m.press(answer);
    TrainerRun run(m);
    EXPECT_EQ(run.run(), RunEnd::script_ended);
    EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84"));
    EXPECT_EQ(run.at(2, 56, 24), std::string(24, ' '));  // the question is gone
    // The bar comes back with EXIT highlighted.
    EXPECT_EQ(m.screen().attr_at(2, 50), 0x70);
    EXPECT_EQ(run.at(25, 3, 7), "<Enter>");
  }
}

// A student file as another writer might have left it: blanks around the
// items, which the rewrite drops.
const std::string loose_student_file = record_file(
    "\"JO SMITH\", \"01/05/84\", \"00/00/00\", \"00/00/00\", \"00/00/00\", \"00/00/00\", \"00/00/00\", "
    "\"00/00/00\", 1, 0, 0, 350, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1\r\n");

TEST(ReturnToTheSystem, YesWritesTheStudentAndEnds) {
  FakeMachine m;
  hand_over_jo_smith(m);
  m.put_file('B', "JO-", loose_student_file);
  choose_exit_entry(m, 2);
  m.press("y").enter();
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::exited);
  const auto student = m.file('B', "JO-");
  ASSERT_TRUE(student);
  EXPECT_EQ(*student, record_file("\"JO SMITH\",\"01/05/84\",\"00/00/00\",\"00/00/00\",\"00/00/00\",\"00/00/00\","
                                  "\"00/00/00\",\"00/00/00\",1,0,0,350,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1\r\n"));
  EXPECT_EQ(m.file('B', "KVRXD"), record_file("\"DATA\"\r\n\"-+0000+-\"\r\n"));
}

TEST(ReturnToTheSystem, EscAtTheDosDiskPromptKeepsTheUpdate) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose_exit_entry(m, 2);
  m.put_file('B', "JO-", loose_student_file);
  m.press("Y").press(keys::esc);
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::script_ended);
  EXPECT_NE(m.file('B', "JO-")->find("\",1,0,0,350,"), std::string::npos);
  EXPECT_EQ(run.at(2, 56, 24), std::string(24, ' '));
}

TEST(ReturnToTheSystem, WorksWithoutAStudentFileOrADataDisk) {
  FakeMachine m;
  m.remove_disk('B');
  answer_date_prompt(m);
  choose_exit_entry(m, 2);
  m.press("Y").enter();
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::exited);
}

TEST(LoadAnotherProgram, StartsAProgramOfTheProgramDisk) {
  FakeMachine m;
  m.put_program("KVREPT.EXE");
  answer_date_prompt(m);
  choose_exit_entry(m, 1);
  m.press("Y").enter().type("kvrept").enter();
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::started_program);
  EXPECT_EQ(std::filesystem::path(*run.started).filename(), "kvrept");
}

TEST(LoadAnotherProgram, ANameNotOnTheProgramDiskIsAMissingFile) {
  for (const char* name : {"nosuch", "", "../../bin/sh", "b:kvrept", "/bin/sh"}) {
    FakeMachine m;
    answer_date_prompt(m);
    choose_exit_entry(m, 1);
    m.press("Y").enter().type(name).enter();
    TrainerRun run(m);
    EXPECT_EQ(run.run(), RunEnd::script_ended) << name;
    EXPECT_EQ(run.at(12, 14, 52), "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.") << name;
  }
}

// An executable file on the program disk that is not a program.
void put_executable(FakeMachine& m, const std::string& name, const std::string& bytes) {
  m.put_file('A', name, bytes);
  std::filesystem::permissions(m.drive_dir('A') + "/" + name, std::filesystem::perms::owner_all);
}

// Today's date typed, then Load Another Program of the named file.
void load_after_the_date(FakeMachine& m, const std::string& program) {
  put_executable(m, "NOTES.EXE", "READ ME FIRST\r\n");
  m.put_program("KVREPT.EXE");
  m.type("12/23/26").enter();
  choose_exit_entry(m, 1);
  m.press("Y").enter().type(program).enter();
}

TEST(LoadAnotherProgram, AFileThatCannotRunIsAMissingFileOnTheErrorScreen) {
  FakeMachine m;
  load_after_the_date(m, "notes");
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::script_ended);
  EXPECT_EQ(run.at(12, 14, 52), "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.");
  EXPECT_EQ(run.at(13, 29, 11), "( 53 , 3010");  // not a program started from drive A
}

TEST(LoadAnotherProgram, AfterAFileThatCannotRunTheTrainerGoesOnInItsMenu) {
  FakeMachine::Options host;
  host.host_date = {1986, 1, 2};
  FakeMachine m(host);
  load_after_the_date(m, "notes.exe");
  m.press(" ");  // leaves the error screen for the menu
  choose_exit_entry(m, 1);
  m.press("Y").enter().type("kvrept").enter();
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::started_program);
  EXPECT_EQ(std::filesystem::path(*run.started).filename(), "kvrept");
  EXPECT_EQ(run.t.todays_date, "12/23/26");
  EXPECT_EQ(run.started_date, (CalendarDate{2026, 12, 23}));  // the typed date goes with it
}

// What drive A may hold under a program's name that is not the installed
// program: none of it is ever executed, and the error screen says so.
TEST(LoadAnotherProgram, ADiskFileThatIsNotTheInstalledProgramIsRefusedAndNotRun) {
  const std::string marker = std::filesystem::temp_directory_path() / "kestrave-foreign-ran";
  struct Case {
    const char* what;
    std::function<void(FakeMachine&)> put;
  };
  const Case cases[] = {
      {"a script of the disk",
       [&](FakeMachine& m) { put_executable(m, "KVREPT.EXE", "#!/bin/sh\ntouch " + marker + "\n"); }},
      {"a link to a host program",
       [](FakeMachine& m) { std::filesystem::create_symlink("/bin/sh", m.drive_dir('A') + "/KVREPT.EXE"); }},
      {"a copy of the installed program",
       [](FakeMachine& m) {
         std::filesystem::copy_file(m.programs_dir() + "/kvrept", m.drive_dir('A') + "/KVREPT.EXE");
       }},
      {"a link to the other installed program",
       [](FakeMachine& m) {
         std::filesystem::create_symlink(m.programs_dir() + "/kvtrain", m.drive_dir('A') + "/KVREPT.EXE");
       }},
  };
  for (const Case& c : cases) {
    FakeMachine m;
    c.put(m);
    answer_date_prompt(m);
    choose_exit_entry(m, 1);
    m.press("Y").enter().type("kvrept").enter();
    TrainerRun run(m);
    EXPECT_EQ(run.run(), RunEnd::script_ended) << c.what;
    EXPECT_FALSE(run.started) << c.what;
    EXPECT_EQ(run.at(12, 14, 52), "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.") << c.what;
    EXPECT_EQ(run.at(13, 29, 11), "( 53 , 3012") << c.what;
    EXPECT_FALSE(std::filesystem::exists(marker)) << c.what;
  }
}

// The disk's name chooses the installed program; the one run is the
// installed file itself, whatever the link on the disk is called.
TEST(LoadAnotherProgram, TheInstalledProgramRunsInPlaceOfTheDisksLink) {
  FakeMachine m;
  m.put_program("KVREPT.EXE");
  answer_date_prompt(m);
  choose_exit_entry(m, 1);
  m.press("Y").enter().type("KvRePt.ExE").enter();
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::started_program);
  EXPECT_EQ(*run.started, m.programs_dir() + "/kvrept");
}

TEST(LoadAnotherProgram, EscAtTheNameReturnsToTheMenu) {
  FakeMachine m;
  answer_date_prompt(m);
  choose_exit_entry(m, 1);
  m.press("Y").enter().type("abc").press(keys::esc);
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::script_ended);
  EXPECT_EQ(run.at(2, 56, 24), std::string(24, ' '));
  EXPECT_EQ(run.at(25, 3, 7), "<Enter>");
}

}  // namespace
}  // namespace kestrave
