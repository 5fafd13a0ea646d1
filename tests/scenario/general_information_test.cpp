/*
 * Plays scripted keys through the whole trainer on a fake machine and checks the general
 * information screen: its layout, the editing of goals, the printout, and what happens when the
 * printer or the data disk fails. Each test queues its keys first, then run() plays them.
 * Afterwards the last screen, the student in memory, the files of drive B and the captured print
 * jobs are there to be read. Hooks and faults on the machine have to be in place before run(),
 * since nothing can be changed between two keys except from inside a hook.
 */
#include <gtest/gtest.h>

#include "platform/keys.hpp"
#include "platform/pc_error.hpp"
#include "student/date_check.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

TEST(GeneralInformation, AFreshStudentAtTheFixedPlaces) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 1, 2);
  TrainerRun run(m);
  run.run();
  const struct {
    int row;
    int col;
    const char* text;
  } cells[] = {
      {4, 28, "* GENERAL INFORMATION *"},
      {5, 3, "NAME: JO SMITH"},
      {5, 65, "DATE: 07-04-85"},
      {6, 28, "STARTING DATE: 01/05/84"},
      {7, 27, "STARTING SPEED:    0 Words Per Minute"},
      {8, 19, "STARTING COMPREHENSION:    0%"},
      {10, 24, "LAST READING DATE: 00/00/00"},
      {14, 32, "GOAL DATE: 00/00/00"},
      {16, 23, "GOAL COMPREHENSION:    0%"},
      {20, 15, "BEST READING COMPREHENSION:    0%"},
      {22, 13, "BEST AVERAGE CHARACTER SPEED:    0"},
      {22, 60, "(00/00/00)"},
      {24, 16, "BEST AVERAGE PHRASE SPEED:    0"},
      {2, 3, "USE THE COMMAND KEYS SHOWN BELOW"},
      {25, 2, "<Esc> MENU  <F1> MODIFY GOALS  <F6> PRINT SCREEN"},
  };
  // The width read is the length of the expected text, so cells to the right of it are not
  // checked.
  for (const auto& c : cells)
    EXPECT_EQ(run.at(c.row, c.col, static_cast<int>(std::string(c.text).size())), c.text) << c.row;
  EXPECT_EQ(run.at(9, 2, 78), std::string(78, '-'));
  EXPECT_EQ(run.at(21, 2, 78), std::string(78, '-'));
}

// Each refused entry leaves its field open, so the next typed line is another try at the same
// goal: four tries for the date, two for the speed and two for the comprehension.
TEST(GeneralInformation, GoalsWithTheirRefusalsReachTheFileOnEsc) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 1, 2);
  m.press(keys::f1);
  m.type("2/30/24").enter();     // refused: no 30th in February
  m.type("1/5/1986").enter();    // refused: a year of four digits
  m.type("12/23/2026").enter();  // refused as typed, not cut to 12/23/20
  m.type("12/31/85").enter();
  m.type("-5").enter();  // refused
  m.type("35.6").enter();
  m.type("101").enter();  // refused
  m.type("100").enter();
  m.press(keys::esc).enter();  // leave: the data-disk prompt, a key
  // Beside the date field, as the first two keys of each later date come:
  // the last refusal's reason until the next key.
  // The figures' reasons stand at the end of their rows.
  std::vector<std::string> beside;
  std::vector<std::string> row_end;
  int enters = -1;  // the F1 comes first
  bool after_enter = false;
  // The hook sees the screen as it stands before the program acts on the key. A reason is
  // therefore still there at the first key after Enter and gone at the second.
  m.scripted_keyboard().on_take = [&](const std::string& key) {
    if (key == keys::f1) enters = 0;
    // After a refused date the first key finds after_enter set and makes the size odd; the second
    // key is let in by the odd size and makes it even, which shuts out the rest of that entry.
    // Three refusals give six samples.
    if (enters >= 1 && enters <= 3 && (after_enter || beside.size() % 2 == 1))
      beside.push_back(m.screen().text_at(14, 53, 27));
    // Enters 1 to 4 end the dates, so 5 follows the refused -5 (speed, row 15) and 7 follows the
    // refused 101 (comprehension, row 16).
    if ((enters == 5 || enters == 7) && (after_enter || row_end.size() % 2 == 1))
      row_end.push_back(m.screen().text_at(enters == 5 ? 15 : 16, 65, 15));
    after_enter = key == "\r";
    // Counted after the checks above, so an Enter still belongs to the entry it ends.
    if (after_enter && enters >= 0) ++enters;
  };
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(beside, (std::vector<std::string>{"FEBRUARY 2024 HAS 29 DAYS  ", std::string(27, ' '),
                                              "TYPE THE YEAR IN TWO DIGITS", std::string(27, ' '),
                                              "TYPE THE YEAR IN TWO DIGITS", std::string(27, ' ')}));
  EXPECT_EQ(row_end, (std::vector<std::string>{"TYPE 0 TO 9999 ", std::string(15, ' '), "TYPE 0 TO 100  ",
                                               std::string(15, ' ')}));
  EXPECT_EQ(run.t.student.goal_date, "12/31/85");
  EXPECT_EQ(run.at(14, 43, 10), "12/31/85  ");  // nothing of the longer entries is left
  EXPECT_FLOAT_EQ(run.t.student.goal_speed, 35.6f);
  EXPECT_FLOAT_EQ(run.t.student.goal_comprehension, 100);
  // The screen rounds 35.6 to a whole number, while memory and the file keep the fraction.
  EXPECT_EQ(run.at(15, 43, 4), "  36");
  const auto file = m.file('B', "JO-");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("\"12/31/85\""), std::string::npos);
  EXPECT_NE(file->find(",35.6,"), std::string::npos);
  EXPECT_NE(file->find(",100,"), std::string::npos);
  EXPECT_EQ(m.file('B', "KVRXD"), record_file("\"DATA\"\r\n\"-+0000+-\"\r\n"));
}

TEST(GeneralInformation, EscInAFigureFieldCountsAsZeroAndTheLimitsHold) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 1, 2);
  // Esc finishes the speed as 0, so 9999 lands in the comprehension field, where the limit is 100.
  // As a speed it would have been within range.
  m.press(keys::f1).type("1/1/86").enter().press(keys::esc).type("9999").enter();
  TrainerRun run(m);
  run.run();
  EXPECT_FLOAT_EQ(run.t.student.goal_speed, 0);
  EXPECT_FLOAT_EQ(run.t.student.goal_comprehension, 0);
  EXPECT_EQ(run.at(16, 44, 3), "  0");  // 9999 is refused for comprehension; the field is open again
  EXPECT_EQ(run.at(2, 3, 33), "ENTER THE NEW GOAL COMPREHENSION?");
}

TEST(GeneralInformation, ThePrintoutReplacesWhatAPrinterCannotShow) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 1, 2);
  m.press(keys::f6).enter();
  TrainerRun run(m);
  run.run();
  ASSERT_EQ(m.captured_printer().jobs.size(), 1u);
  const std::string& job = m.captured_printer().jobs[0];
  std::vector<std::string> lines;
  // Every line must end in CR LF, the last one too; stray text after it fails the test.
  for (std::size_t start = 0; start < job.size();) {
    const auto end = job.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(job.substr(start, end - start));
    start = end + 2;
  }
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], std::string(80, '*'));  // the frame's rule and sides
  EXPECT_EQ(lines[1].substr(0, 1), "*");
  EXPECT_EQ(lines[1].substr(79), "*");
  // Printed lines keep the screen's columns: index 27 is column 28, where the title stands on the
  // screen.
  EXPECT_EQ(lines[1].substr(27, 23), "* GENERAL INFORMATION *");
  EXPECT_EQ(lines[2].substr(2, 14), "NAME: JO SMITH");
  EXPECT_EQ(lines[22], std::string(80, '*'));
  for (const auto& line : lines) EXPECT_EQ(line.size(), 80u);
}

TEST(GeneralInformation, EscAtThePrinterPromptPrintsNothing) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 1, 2);
  m.press(keys::f6).press(keys::esc);
  TrainerRun run(m);
  run.run();
  EXPECT_TRUE(m.captured_printer().jobs.empty());
}

TEST(GeneralInformation, APrinterFailureEndsInTheErrorScreen) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 1, 2);
  m.press(keys::f6).enter();
  m.captured_printer().fail_code = err::out_of_paper;
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(12, 30, 19), "CHECK YOUR PRINTER.");
}

TEST(GeneralInformation, AProtectedOrFullDiskKeepsTheOldStudentFile) {
  const struct {
    bool protect;
    int col;
    const char* message;
  } cases[] = {{true, 29, "THE DISK IS PROTECTED."}, {false, 31, "THE DISK IS FULL."}};
  for (const auto& c : cases) {
    FakeMachine m;
    hand_over_jo_smith(m);
    choose(m, 1, 2);
    m.press(keys::f1).type("12/31/85").enter().type("400").enter().type("90").enter();
    m.press(keys::esc).enter();
    TrainerRun run(m);
    // The disk goes bad once the student is open.
    m.sound().on_play = [&](const Tone& tone) {
      // Other tones pass by, so the start of the run still finds a working disk.
      if (tone.freq_hz != 523) return;
      if (c.protect) m.drives().set_write_protected('B', true);
      else m.drives().set_capacity('B', 100);
    };
    run.run();
    EXPECT_EQ(run.at(12, c.col, static_cast<int>(std::string(c.message).size())), c.message);
    // The new goals were accepted on the screen, yet the failed write must leave the earlier file
    // byte for byte, neither cut short nor partly updated.
    EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84"));
  }
}

}  // namespace
}  // namespace kestrave
