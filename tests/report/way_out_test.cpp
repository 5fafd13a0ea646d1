/*
 * Checks how the report program gets back to the trainer when no student can be shown, and when it
 * goes back to its own prompts instead. Each test sets up the disks, queues keys and runs to the
 * end of the script or to the start of another program. A failed take-over leads from the error
 * screen to the return question, where Y goes on to the trainer and other keys bring back the data
 * disk prompt. Row 2 carries the prompts, so most checks read it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "view_run.hpp"

namespace kestrave {
namespace {

using report_testing::hand_over;
using report_testing::ReportMachine;
using report_testing::ViewRun;

constexpr const char* return_question = "DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)";

// The hand-off file holds a marker where a student file's name would stand. The two files for the
// trainer are there so that answering Y can really end in a started program.
void no_student_handed_over(FakeMachine& m) {
  m.put_file('B', "KVRXD", "\"DATA\"\r\n\"-+0000+-\"\r\n\x1a");
  m.put_file('A', "kvrx1", "\"PROGRAM\"\r\n\x1a");
  m.put_program("KVTRAIN.EXE");
}

TEST(ReportWayOut, WithNoStudentHandedOverTheErrorScreenOffersTheTrainer) {
  ReportMachine m;
  no_student_handed_over(m);
  // Enter answers the data disk prompt, x leaves the error screen, and the script ends at the
  // question with the error text still on row 12.
  m.enter().press("x");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 46), return_question);
  EXPECT_EQ(run.at(12, 6, 69), "NO FILE HAS BEEN OPENED OR AN INCORRECT FILE NAME HAS BEEN SPECIFIED.");

  // A second machine, because the first run has used up its script at the question.
  ReportMachine yes;
  no_student_handed_over(yes);
  yes.enter().press("x").press("Y").enter();
  ViewRun run_yes(yes);
  EXPECT_EQ(run_yes.run(), testing::RunEnd::started_program);
  EXPECT_EQ(std::filesystem::path(*run_yes.started).filename(), "kvtrain");
}

// kvrept started alone (no trainer before it) with no data disk, or on data
// disks that hand over no student to show: each error screen offers the way back, Y reaches the
// trainer and N asks for the data disk again.
TEST(ReportWayOut, StartedAloneOnADiskWithNoStudentItReachesTheTrainer) {
  // A null handoff means that no hand-off file is written; col is where the message starts on row
  // 12.
  const struct {
    const char* what;
    const char* handoff;
    int col;
    const char* message;
  } cases[] = {
      {"no data disk yet", nullptr, 14, "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE."},
      {"a fresh data disk", "\"DATA\"\r\n\x1a", 13, "CALL MARLOWAY AT 1-800-555-0134 FOR MORE INFORMATION."},
      {"a student file that is gone", "\"DATA\"\r\n\"b:GONE\"\r\n\x1a", 14,
       "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE."},
  };
  for (const auto& c : cases) {
    for (const char* answer : {"Y", "N"}) {
      ReportMachine m;
      if (c.handoff) m.put_file('B', "KVRXD", c.handoff);
      m.put_file('A', "kvrx1", "\"PROGRAM\"\r\n\x1a");
      m.put_program("KVTRAIN.EXE");
      std::string error_row;
      // The error text is gone by the end of the run, so it is caught as the key that leaves the
      // error screen is taken. Only the first catch is kept.
      m.watched().on_key = [&](const std::string&) {
        if (error_row.empty() && m.screen().text_at(2, 3, 21) == "CORRECT THE CONDITION")
          error_row = m.screen().text_at(12, c.col, static_cast<int>(std::string(c.message).size()));
      };
      m.enter().press("x").press(answer);
      if (std::string(answer) == "Y") m.enter();  // the program disk is in
      ViewRun run(m);
      const testing::RunEnd end = run.run();
      EXPECT_EQ(error_row, c.message) << c.what;
      if (std::string(answer) == "Y") {
        // Must stop the test on failure, since the next line reads the started program's path.
        ASSERT_EQ(end, testing::RunEnd::started_program) << c.what;
        EXPECT_EQ(std::filesystem::path(*run.started).filename(), "kvtrain") << c.what;
      } else {
        // N leaves the program waiting at the prompt, so the run ends for want of keys.
        EXPECT_EQ(end, testing::RunEnd::script_ended) << c.what;
        EXPECT_EQ(run.at(2, 3, 67), "INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY") << c.what;
      }
    }
  }
}

TEST(ReportWayOut, AnyOtherKeyBringsTheDataDiskPromptBack) {
  ReportMachine m;
  no_student_handed_over(m);
  m.enter().press("x").press(keys::esc);
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(8, 23, 16), "* THE KESTRAVE *");
  EXPECT_EQ(run.at(2, 3, 67), "INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY");

  // The next failed take-over offers the way out again.
  ReportMachine again;
  no_student_handed_over(again);
  // n goes back to the prompt, Enter tries the same disk again and x leaves the second error
  // screen.
  again.enter().press("x").press("n").enter().press("x");
  ViewRun run_again(again);
  run_again.run();
  EXPECT_EQ(run_again.at(2, 3, 46), return_question);
}

TEST(ReportWayOut, OtherFailuresGoStraightBackToTheDataDiskPrompt) {
  ReportMachine m;
  // A next number of 4 counts 3 records. The student is taken over, so the failure comes only when
  // R asks for the report, and x then leads to the prompt without the return question.
  hand_over(m, std::nullopt, "4");  // records counted, no progress file
  m.enter().press("R").press("x");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 42), "INSERT YOUR K/S DATA DISK INTO DISK DRIVE ");
}

TEST(ReportWayOut, EscAtTheReturnQuestionAsksItOnce) {
  ReportMachine m;
  hand_over(m, std::nullopt, "1");
  // The first Esc brings up the return question and the second declines it. Were it asked twice,
  // row 2 would still show it.
  m.enter().press(keys::esc).press(keys::esc);
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 54), "DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)");

  ReportMachine from_view;
  hand_over(from_view, std::nullopt, "1");
  // The same pair of keys from inside the report view, which must also end at the R/G choice and
  // not back in the view.
  from_view.enter().press("R").press(keys::esc).press(keys::esc);
  ViewRun run_view(from_view);
  run_view.run();
  EXPECT_EQ(run_view.at(2, 3, 54), "DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)");
}

}  // namespace
}  // namespace kestrave
