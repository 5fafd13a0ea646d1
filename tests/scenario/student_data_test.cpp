/*
 * Drives the trainer's menus through scripted keys on a fake machine to check how student files
 * are created, opened, replaced and handed to the report program, and how exercise results are
 * stored. Keys are queued first, in the order the prompts will take them; TrainerRun then plays
 * them until the script ends or a program is started. The checks afterwards read the screen, the
 * trainer's state and the files in the drive folders. Hooks on the keyboard see the screen at the
 * moment a key is taken, which catches prompts that are gone by the end. The record tests run the
 * trainer first and then call the store directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/keys.hpp"
#include "platform/pc_error.hpp"
#include "shell/number_form.hpp"
#include "student/data_disk_names.hpp"
#include "student/progress_record.hpp"
#include "support/outside_file.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

// FUNCTIONS > Initialize Data Disk with a typed name and date, then F2.
void initialise_student(FakeMachine& m, const std::string& name, const std::string& date) {
  choose(m, 1, 4);
  m.enter();  // the data disk is in
  m.press(keys::f1).type(name).enter().type(date).enter();
  // If a file of that name already exists, a question follows F2, so its answer and the Enter for
  // the completion message are left to the caller.
  m.press(keys::f2);
}

// Y answers the open question and Enter the data-disk prompt. What follows the name differs by
// test: the open message, a question about another student, or an error screen, so the caller
// queues those keys.
void open_student(FakeMachine& m, const std::string& name) {
  choose(m, 1, 1);
  m.press("Y").enter().type(name).enter();
}

TEST(DataDisk, InitialiseThenOpenOnTwoDrives) {
  FakeMachine m;
  answer_date_prompt(m);
  initialise_student(m, "JO SMITH", "1/5/84");
  m.enter();  // INITIALIZATION IS NOW COMPLETE
  open_student(m, "JO SMITH");
  m.enter();  // THE FILE IS OPEN
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84"));
  // A freshly initialised disk has only the first item in its hand-off file; no student name is
  // written there, even after the student is opened.
  EXPECT_EQ(m.file('B', "KVRXD"), record_file("\"DATA\"\r\n"));
  EXPECT_EQ(run.t.file_open_flag, 1);
  EXPECT_EQ(run.t.student_file_name, "b:JO-");
  EXPECT_EQ(run.t.student.name, "JO SMITH");
}

TEST(DataDisk, ANewStudentsDateWithAFourDigitYearIsRefused) {
  FakeMachine m;
  answer_date_prompt(m);
  initialise_student(m, "JO SMITH", "12/23/2026");  // not cut to 12/23/20: today's date stays
  TrainerRun run(m);
  run.run();
  // Ten columns are read for an eight-character date, so the two blanks show that nothing of the
  // longer typed text is left on the row.
  EXPECT_EQ(run.at(10, 30, 10), "07/04/85  ");
  EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "07/04/85"));
}

TEST(DataDisk, InitialiseThenOpenOnOneDrive) {
  FakeMachine::Options one;
  one.drives = 1;
  FakeMachine m(one);
  // With one drive the data-disk prompt comes before the date prompt, so its Enter has to be
  // queued ahead of the date.
  m.enter();  // the data-disk prompt of the start-up
  answer_date_prompt(m);
  initialise_student(m, "JO SMITH", "");  // an empty date keeps today's
  m.enter();
  open_student(m, "JO SMITH");
  m.enter();
  TrainerRun run(m);
  run.run();
  // The data disk's files are kept in the data folder; drive A's folder
  // (the program disk) is not written.
  EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "07/04/85"));
  EXPECT_EQ(m.file('B', "KVRXD"), record_file("\"DATA\"\r\n"));
  EXPECT_TRUE(std::filesystem::is_empty(m.drive_dir('A')));
  // On one drive the name is kept without the "b:" that the two-drive test expects.
  EXPECT_EQ(run.t.student_file_name, "JO-");
}

TEST(DataDisk, F2BeforeANameIsTypedAsksForTheName) {
  FakeMachine m;
  answer_date_prompt(m);
  choose(m, 1, 4);
  m.enter().press(keys::f2);
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 16), "ENTER YOUR NAME?");
  EXPECT_TRUE(std::filesystem::is_empty(m.drive_dir('B')));

  // The name given, F2 writes it; an empty name is no name either.
  FakeMachine named;
  answer_date_prompt(named);
  choose(named, 1, 4);
  // F1 with two bare Enters leaves the name empty and the date as it was, so this F2 asks for the
  // name instead of writing. The name and another Enter for the date then complete the form for
  // the F2 below.
  named.enter().press(keys::f1).enter().enter().press(keys::f2).type("ANA PEREZ").enter().enter();
  named.press(keys::f2).enter();
  TrainerRun second(named);
  second.run();
  EXPECT_EQ(named.file('B', "ANA"), fresh_student_file("ANA PEREZ", "07/04/85"));
  // File names come from the first three characters of the name, so NAM is what the form's
  // placeholder NAME would have produced.
  EXPECT_FALSE(named.file('B', "NAM"));
}

// LEA's file holds LEA MOREAU; LEAH STONE's name makes the same file name.
void put_lea_moreau(FakeMachine& m, const std::string& held = "LEA MOREAU") {
  // Written only when absent, so a hand-off file that a test has already put on the disk keeps its
  // student.
  if (!m.file('B', "KVRXD")) m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n"));
  m.put_file('B', "LEA", fresh_student_file(held, "03/02/26"));
  // 31 bytes is the length of one progress record, so the old results look like a single stored
  // exercise.
  m.put_file('B', "LEA.DAT", std::string(31, 'r'));
}

TEST(DataDisk, OpenNamesTheOtherStudentAFileHoldsAndAsks) {
  struct Case {
    const char* typed;
    const char* key;  // the answer to the question, if one comes
    bool asked;
    bool opened;
  };
  const Case cases[] = {
      {"LEAH STONE", "n", true, false},
      {"LEAH STONE", "\r", true, false},
      {"LEAH STONE", "Y", true, true},
      // The same student, capitals and blanks aside: no question.
      {"lea  moreau ", "", false, true},
  };
  for (const Case& c : cases) {
    FakeMachine m;
    // A student is already open before the second open is tried; otherwise a refused open could
    // not be told from one that wiped the state.
    hand_over_jo_smith(m);
    put_lea_moreau(m);
    std::string asked;
    m.scripted_keyboard().on_take = [&](const std::string&) {
      // The hook runs while the prompt that the key answers is still on row 2. The text is copied
      // without its trailing blanks, and later keys leave the copy alone because their row 2
      // starts differently.
      const std::string row = m.screen().text_at(2, 3, 77);
      if (row.starts_with("THE FILE HOLDS ")) asked = row.substr(0, row.find_last_not_of(' ') + 1);
    };
    open_student(m, c.typed);
    // The answer goes in before the Enter for the open message. When no question is expected, no
    // key is queued for one, so an unexpected question would be seen in the checks.
    if (c.asked) m.press(c.key);
    if (c.opened) m.enter();  // THE FILE IS OPEN
    TrainerRun run(m);
    run.run();
    SCOPED_TRACE(std::string(c.typed) + " " + c.key);
    EXPECT_EQ(asked, c.asked ? "THE FILE HOLDS LEA MOREAU. DO YOU WANT TO OPEN IT?(Y/N)" : "");
    // Not opened, the student who was open stays.
    EXPECT_EQ(run.t.student_file_name, c.opened ? "b:" + file_name_stem(c.typed) : "b:JO-");
    // The student's name comes from the file, not from what was typed: LEAH STONE answered with Y
    // opens b:LEA, and the name becomes LEA MOREAU.
    EXPECT_EQ(run.t.student.name, c.opened ? "LEA MOREAU" : "JO SMITH");
  }
}

TEST(DataDisk, InitializeNamesTheStudentWhoseResultsWouldBeReplaced) {
  struct Case {
    const char* held;
    const char* key;
    const char* question;
    bool replaced;
  };
  const Case cases[] = {
      {"LEA MOREAU", "\r", "DO YOU WANT TO REPLACE THE RESULTS OF LEA MOREAU?(Y/N)", false},
      {"LEA MOREAU", "n", "DO YOU WANT TO REPLACE THE RESULTS OF LEA MOREAU?(Y/N)", false},
      {" LEA MOREAU ", "y", "DO YOU WANT TO REPLACE THE RESULTS OF LEA MOREAU?(Y/N)", true},
      // The same student again, capitals aside: the file is hers.
      {"Leah Stone", "y", "A STUDENT FILE OF THIS NAME EXISTS. DO YOU WANT TO REPLACE IT?(Y/N)", true},
  };
  for (const Case& c : cases) {
    FakeMachine m;
    answer_date_prompt(m);
    put_lea_moreau(m, c.held);
    std::string asked;
    m.scripted_keyboard().on_take = [&](const std::string&) {
      const std::string row = m.screen().text_at(2, 3, 77);
      if (row.find("REPLACE") != std::string::npos) asked = row.substr(0, row.find_last_not_of(' ') + 1);
    };
    initialise_student(m, "LEAH STONE", "3/9/26");
    m.press(c.key);
    // Only a replacement reaches the completion message; after a refusal there is nothing to
    // acknowledge.
    if (c.replaced) m.enter();
    TrainerRun run(m);
    run.run();
    SCOPED_TRACE(std::string(c.held) + " " + c.key);
    EXPECT_EQ(asked, c.question);
    EXPECT_EQ(m.file('B', "LEA"),
              c.replaced ? fresh_student_file("LEAH STONE", "03/09/26") : fresh_student_file(c.held, "03/02/26"));
    // Replacing empties the record file but does not delete it: the old 31 bytes must not be
    // counted as the new student's results.
    EXPECT_EQ(m.file('B', "LEA.DAT"), c.replaced ? "" : std::string(31, 'r'));
  }
}

// A student file too damaged to name its student: the plain question, and
// Y replaces it.
TEST(DataDisk, InitializeAsksPlainlyOverAFileThatNamesNoOne) {
  FakeMachine m;
  answer_date_prompt(m);
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n"));
  // A file of no bytes still exists, so the question must come even though there is no name to put
  // in it.
  m.put_file('B', "LEA", "");
  std::string asked;
  m.scripted_keyboard().on_take = [&](const std::string&) {
    const std::string row = m.screen().text_at(2, 3, 77);
    if (row.find("REPLACE") != std::string::npos) asked = row.substr(0, row.find_last_not_of(' ') + 1);
  };
  initialise_student(m, "LEAH STONE", "3/9/26");
  m.press("y").enter();
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(asked, "A STUDENT FILE OF THIS NAME EXISTS. DO YOU WANT TO REPLACE IT?(Y/N)");
  EXPECT_EQ(m.file('B', "LEA"), fresh_student_file("LEAH STONE", "03/09/26"));
}

TEST(DataDisk, InitializeLooksForTheDataFolderWhenItAsksForTheDisk) {
  FakeMachine m;
  answer_date_prompt(m);
  const std::string folder = m.drive_dir('B');
  std::filesystem::remove_all(folder);
  std::string error_row;  // row 12 of the error screen
  std::string after;      // row 2 as the next key is taken
  m.scripted_keyboard().on_take = [&](const std::string&) {
    // On the first key taken at the error screen, row 12 is saved and the folder is made again, so
    // the retry finds a disk. The next key taken then records which prompt the trainer went back
    // to.
    if (error_row.empty() && m.screen().text_at(2, 3, 11) == "CORRECT THE") {
      error_row = m.screen().text_at(12, 12, 56);
      std::filesystem::create_directory(folder);  // the disk put in
    } else if (!error_row.empty() && after.empty()) {
      after = m.screen().text_at(2, 3, 25);
    }
  };
  choose(m, 1, 4);
  m.enter().enter();  // the disk asked for, then the error screen's key
  // The first Enter answers the data-disk prompt that is shown again; the form is filled in only
  // after that.
  m.enter().press(keys::f1).type("ANA PEREZ").enter().enter().press(keys::f2).enter();
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(error_row, "THE DISK DRIVE DOOR IS NOT CLOSED OR NO DISK IS PRESENT.");
  EXPECT_EQ(after, "INSERT YOUR K/S DATA DISK");
  EXPECT_EQ(m.file('B', "ANA"), fresh_student_file("ANA PEREZ", "07/04/85"));
}

TEST(DataDisk, ADiskGoneAtF2KeepsWhatWasTyped) {
  FakeMachine m;
  answer_date_prompt(m);
  const std::string folder = m.drive_dir('B');
  std::vector<std::string> before_second_f2;
  int f2s = 0;
  m.scripted_keyboard().on_take = [&](const std::string& key) {
    if (key != keys::f2) return;
    if (++f2s == 1) {
      // The hook runs before the trainer acts on the key, so the first F2 already finds the folder
      // gone. Renaming instead of deleting lets the same disk come back for the second F2.
      std::filesystem::rename(folder, folder + "-out");
    } else if (f2s == 2) {
      // The form is read before the second F2 is acted on, which shows that the name and date
      // survived the error screen without being typed again.
      for (int row : {2, 8, 10, 25}) before_second_f2.push_back(m.screen().text_at(row, 3, 40));
      std::filesystem::rename(folder + "-out", folder);  // the disk back
    }
  };
  initialise_student(m, "ANA PEREZ", "3/9/26");
  m.enter();  // the error screen's key
  m.press(keys::f2).enter();
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(before_second_f2, (std::vector<std::string>{
                                  "USE THE COMMAND KEYS SHOWN BELOW        ",
                                  "                 NAME    : ANA PEREZ    ",
                                  "                 DATE    : 03/09/26     ",
                                  "<Esc> MENU  <F1> MODIFY  <F2> INITIALIZE",
                              }));
  EXPECT_EQ(m.file('B', "ANA"), fresh_student_file("ANA PEREZ", "03/09/26"));
}

TEST(DataDisk, AFailedOpenKeepsTheStudentThatWasOpen) {
  FakeMachine m;
  hand_over_jo_smith(m);
  // NOBODY leads to a file that is not on the disk. No key is queued for the error screen, so it
  // is still up when the checks read it.
  open_student(m, "NOBODY");
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(12, 14, 52), "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.");
  EXPECT_EQ(run.t.student_file_name, "b:JO-");
  EXPECT_EQ(run.t.student.name, "JO SMITH");
  EXPECT_EQ(run.t.file_open_flag, 1);
}

TEST(DataDisk, OpenRefusesNamesThatAreNoFileNames) {
  FakeMachine m;
  answer_date_prompt(m);
  // The disk carries its data marker, so the error comes from the slash in the name and not from
  // the disk.
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n"));
  open_student(m, "A/B");
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(12, 21, 39), "INCORRECT FILE NAME HAS BEEN SPECIFIED.");
  EXPECT_EQ(run.t.file_open_flag, 0);
}

TEST(DataDisk, OpenAnsweredNoDoesNothing) {
  // Anything but yes counts as no: N, Esc and an unrelated letter all leave without opening a
  // file.
  for (const std::string& key : {std::string("N"), keys::esc, std::string("q")}) {
    FakeMachine m;
    answer_date_prompt(m);
    choose(m, 1, 1);
    m.press(key);
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(run.at(2, 56, 24), std::string(24, ' '));
    EXPECT_EQ(run.t.file_open_flag, 0);
  }
}

TEST(DataDisk, ReplacingAStudentAsksFirstAndClearsTheOldRecords) {
  for (bool yes : {false, true}) {
    FakeMachine m;
    hand_over_jo_smith(m);
    m.put_file('B', "JO-.DAT", std::string(31, 'r'));
    // JO BROWN and JO SMITH both give the file name JO-, so this initialisation meets the open
    // student's own file.
    initialise_student(m, "JO BROWN", "2/2/86");
    m.press(yes ? "y" : "n");
    if (yes) m.enter();
    TrainerRun run(m);
    run.run();
    if (yes) {
      EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO BROWN", "02/02/86"));
      EXPECT_EQ(m.file('B', "JO-.DAT"), "");
    } else {
      EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84"));
      EXPECT_EQ(m.file('B', "JO-.DAT"), std::string(31, 'r'));
      // After a no the form stays up with its command keys, so the name can be changed and F2
      // tried again.
      EXPECT_EQ(run.at(25, 3, 40), "<Esc> MENU  <F1> MODIFY  <F2> INITIALIZE");
    }
  }
}

TEST(DataDisk, TheNameEntryRefusesNamesTheDiskCannotHold) {
  // Each name has a character that is neither a letter nor a blank among its first three, the ones
  // the file name is made from.
  for (const char* name : {"A,B", "J.R. SMITH", "A~C", "AB\"C", "{|}"}) {
    FakeMachine m;
    answer_date_prompt(m);
    choose(m, 1, 4);
    m.enter().press(keys::f1).type(name).enter();
    TrainerRun run(m);
    run.run();
    // The name shown again; the field starts over on it.
    EXPECT_EQ(run.at(8, 31, 4), "AME ") << name;
    EXPECT_EQ(run.at(2, 3, 16), "ENTER YOUR NAME?") << name;
  }
}

TEST(DataDisk, ADateThatFailsLeavesTheDateBefore) {
  FakeMachine m;
  answer_date_prompt(m);
  choose(m, 1, 4);
  // 2/30/85 is no calendar date, so the form keeps today's date and F2 writes the file with it.
  m.enter().press(keys::f1).type("AL").enter().type("2/30/85").enter().press(keys::f2).enter();
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(m.file('B', "AL"), fresh_student_file("AL", "07/04/85"));
}

TEST(ProgressReport, HandsTheStudentToTheReportProgram) {
  FakeMachine m;
  m.put_file('A', "kvrx1", record_file("\"PROGRAM\"\r\n"));
  m.put_program("KVREPT.EXE");
  hand_over_jo_smith(m);
  choose(m, 1, 3);
  m.enter();
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::started_program);
  // Start-up puts the no-file value in the hand-off file when it takes a student over, so the name
  // found here was written again by the Progress Report entry.
  EXPECT_EQ(m.file('B', "KVRXD"), record_file("\"DATA\"\r\n\"b:JO-\"\r\n"));
}

TEST(ProgressReport, TheDateHandedBackGoesOnToTheReportProgram) {
  FakeMachine::Options o;
  o.host_date = {2026, 12, 23};
  // The host's date and the handed date differ by decades, so the checks can tell which one the
  // trainer used and passed on.
  o.handed_date = CalendarDate{1985, 7, 4};  // the report program started this trainer
  FakeMachine m(o);
  m.put_file('A', "kvrx1", record_file("\"PROGRAM\"\r\n"));
  m.put_program("KVREPT.EXE");
  hand_over_jo_smith(m);
  choose(m, 1, 3);
  m.enter();
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::started_program);
  EXPECT_EQ(run.t.todays_date, "07-04-85");
  EXPECT_EQ(run.started_date, (CalendarDate{1985, 7, 4}));
}

TEST(ProgressReport, EscAtTheProgramDiskPromptStaysWithTheStudentNamed) {
  FakeMachine m;
  m.put_file('A', "kvrx1", record_file("\"READING\"\r\n"));  // the wrong disk: asked again
  hand_over_jo_smith(m);
  choose(m, 1, 3);
  m.enter().press(keys::esc);
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::script_ended);
  // The student's name is already in the hand-off file although no program disk was accepted: it
  // is written before that disk is checked.
  EXPECT_EQ(m.file('B', "KVRXD"), record_file("\"DATA\"\r\n\"b:JO-\"\r\n"));
  EXPECT_EQ(run.at(25, 3, 7), "<Enter>");
}

TEST(ProgressReport, WithoutTheReportProgramTheFileIsMissing) {
  FakeMachine m;
  // The disk's marker is right but KVREPT.EXE is not there, so the disk check passes and the
  // failure comes at the start of the program.
  m.put_file('A', "kvrx1", record_file("\"PROGRAM\"\r\n"));
  hand_over_jo_smith(m);
  choose(m, 1, 3);
  m.enter();
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(12, 14, 52), "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.");
}

// The texts go into the record file and the numbers into the student's counters and bests. Both
// are made from the same arguments so that they cannot disagree.
ExerciseResult result(float speed, float comprehension) {
  ExerciseResult r;
  r.kind = ExerciseKind::push_down;
  r.label = exercise_label(ExerciseKind::push_down, 1);
  r.maximum_text = "****";
  r.average_text = four_char_form(speed);
  r.minimum_text = "****";
  r.comprehension_text = four_char_form(comprehension);
  r.speed = speed;
  r.comprehension = comprehension;
  return r;
}

TEST(ProgressRecords, AppendUpdatesCountersAndBestsStrictly) {
  FakeMachine m;
  hand_over_jo_smith(m);
  TrainerRun run(m);
  run.run();
  Trainer& t = run.t;
  append_progress_record(t, result(240, 80));
  // One record is 31 characters with no line end: date 8, label 5, maximum, average and minimum 4
  // each, "SR" 2 and comprehension 4. The second record therefore brings the file to 62 bytes.
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07-04-85D   1**** 240****SR  80");
  EXPECT_EQ(t.student.next_record_number, 2);
  EXPECT_EQ(t.student.starting_speed, 240);
  EXPECT_EQ(t.student.starting_date, "07-04-85");
  EXPECT_EQ(t.student.best_reading_speed, 240);

  append_progress_record(t, result(300, 80));  // faster, but comprehension only equal
  EXPECT_EQ(t.student.best_reading_speed, 240);
  EXPECT_EQ(t.student.last_reading_speed, 300);
  EXPECT_EQ(t.student.next_record_number, 3);
  EXPECT_EQ(m.file('B', "JO-.DAT")->size(), 62u);

  const auto file = m.file('B', "JO-");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("\"07-04-85\",\"07-04-85\",\"00/00/00\",\"07-04-85\""), std::string::npos);
  // Among these values are 3 as the next record number, 240 as the starting speed and 300 as the
  // last one; the closing 240 is the best speed, which the second result did not beat.
  EXPECT_NE(file->find(",3,240,300,0,240,"), std::string::npos);
  EXPECT_EQ(m.file('B', "KVRXD"), record_file("\"DATA\"\r\n\"-+0000+-\"\r\n"));
}

TEST(ProgressRecords, ASpeedOfZeroLeavesTheStartingValuesOpen) {
  FakeMachine m;
  hand_over_jo_smith(m);
  TrainerRun run(m);
  run.run();
  append_progress_record(run.t, result(0, 50));
  // A starting speed of 0 means not yet set, so the next result, 180 with 70, still fills in both
  // starting values.
  EXPECT_EQ(run.t.student.starting_speed, 0);
  append_progress_record(run.t, result(180, 70));
  EXPECT_EQ(run.t.student.starting_speed, 180);
  EXPECT_EQ(run.t.student.starting_comprehension, 70);
}

TEST(ProgressRecords, NothingIsStoredWithoutAStudentFile) {
  FakeMachine m;
  answer_date_prompt(m);
  TrainerRun run(m);
  run.run();
  // This key is there for a data-disk prompt, should one come; the store has to return without
  // writing even so.
  m.enter();
  append_progress_record(run.t, result(240, 80));
  EXPECT_FALSE(m.file('B', "KVRXD"));
  EXPECT_TRUE(std::filesystem::is_empty(m.drive_dir('B')));
}

TEST(ProgressRecords, OneDriveMachinesAskForTheDataDiskFirst) {
  FakeMachine::Options one;
  one.drives = 1;
  FakeMachine m(one);
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"JO-\"\r\n"));
  m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
  m.put_file('A', "KVRX1", record_file("\"PROGRAM\"\r\n"));
  m.enter().enter();
  TrainerRun run(m);
  run.run();
  // The store asks for the data disk inside the call below, so its key must be queued beforehand.
  // The two Enters queued earlier were used up by the start-up prompt and the open message.
  m.enter();
  append_progress_record(run.t, result(240, 80));
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07-04-85D   1**** 240****SR  80");
  EXPECT_EQ(m.file('B', "KVRXD"), record_file("\"DATA\"\r\n\"-+0000+-\"\r\n"));
  EXPECT_EQ(testing::folder_entries(m.drive_dir('A')), std::vector<std::string>{"KVRX1"});
}

}  // namespace
}  // namespace kestrave
