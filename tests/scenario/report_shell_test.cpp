/*
 * Runs the report program from its title screen to the start of the trainer, with the disks and
 * keys of a fake machine. Control passes from the data disk prompt to the hand-off file KVRXD,
 * then to the question between tables and graphs, and on leaving to a check of kvrx1 on drive A.
 * The hand-off is read but left as it was, whereas the trainer's own start-up resets it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/keys.hpp"
#include "support/report_run.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using testing::fresh_student_file;
using testing::record_file;
using testing::ReportRun;
using testing::RunEnd;

// Two items make up the hand-off; the second names the student file together with its drive.
const std::string handed_over = record_file("\"DATA\"\r\n\"b:JO-\"\r\n");
constexpr const char* question = "DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)";

void jo_smith_handed_over(FakeMachine& m) {
  m.put_file('B', "KVRXD", handed_over);
  m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
}

TEST(ReportProgram, TakesOverTheStudentAfterTheDataDiskPrompt) {
  FakeMachine m;
  jo_smith_handed_over(m);
  ReportRun run(m);
  // Enter gets past the data disk prompt, and the script then runs out at the report question.
  m.enter();
  EXPECT_EQ(run.run(), RunEnd::script_ended);
  EXPECT_EQ(run.at(8, 23, 16), "* THE KESTRAVE *");
  EXPECT_EQ(run.at(2, 3, 54), question);
  EXPECT_EQ(run.at(25, 3, 10), "<Esc> MENU");
  EXPECT_EQ(run.r.student.name, "JO SMITH");
  EXPECT_EQ(run.r.student.next_record_number, 1);
  EXPECT_EQ(m.file('B', "KVRXD"), handed_over);  // the report program writes nothing
}

TEST(ReportProgram, TwoDriveMachinesAlsoGetTheDataDiskPrompt) {
  FakeMachine m;
  jo_smith_handed_over(m);
  ReportRun run(m);
  EXPECT_EQ(run.run(), RunEnd::script_ended);
  EXPECT_EQ(run.at(2, 3, 67), "INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY");
}

TEST(ReportProgram, TheQuestionWantsROrGAndEscAsksToLeave) {
  FakeMachine m;
  jo_smith_handed_over(m);
  int tables = 0;
  int graphs = 0;
  // A view returns the key it was left with. One that is not Esc leads back to the question, so r
  // and G can follow each other in one run.
  ReportViews views{[&](Reporter&) {
                      ++tables;
                      return std::string();
                    },
                    [&](Reporter&) {
                      ++graphs;
                      return std::string();
                    }};
  // X is passed over, r works in lower case, and N after Esc returns to the question, where the
  // script ends.
  m.enter().press("X").press("r").press("G").press(keys::esc).press("N");
  ReportRun run(m);
  run.run(views);
  EXPECT_EQ(tables, 1);
  EXPECT_EQ(graphs, 1);
  EXPECT_EQ(run.at(2, 3, 54), question);

  FakeMachine leaving;
  jo_smith_handed_over(leaving);
  leaving.enter().press(keys::esc);
  ReportRun esc(leaving);
  esc.run(views);
  EXPECT_EQ(esc.at(2, 3, 46), "DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)");
}

TEST(ReportProgram, LeavingAViewWithEscAsksToLeave) {
  FakeMachine m;
  jo_smith_handed_over(m);
  // The graph view is empty and must not be called, so the script presses only R.
  ReportViews views{[](Reporter&) { return std::string(keys::esc); }, {}};
  m.enter().press("R");
  ReportRun run(m);
  run.run(views);
  EXPECT_EQ(run.at(2, 3, 46), "DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)");
}

TEST(ReportProgram, LeavingAsksForTheProgramDiskUntilItIsIn) {
  // The cases differ only in kvrx1: PROGRAM in it starts the trainer, another text brings the
  // prompt back, and a missing file raises the error screen.
  const struct {
    const char* what;
    const char* marker;  // kvrx1 on drive A, or none
    RunEnd end;
    const char* row_2;  // columns 3 to 79 when the run ended, the rest blank
  } cases[] = {
      {"the wrong disk: asked again", "\"READING\"\r\n", RunEnd::script_ended,
       "INSERT THE PROGRAM DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY"},
      {"no marker file: the error screen", nullptr, RunEnd::script_ended,
       "CORRECT THE CONDITION MENTIONED BELOW AND PRESS THE ENTER KEY TO CONTINUE"},
      {"the program disk: the trainer", "\"PROGRAM\"\r\n", RunEnd::started_program, ""},
  };
  for (const auto& c : cases) {
    FakeMachine m;
    jo_smith_handed_over(m);
    m.put_program("KVTRAIN.EXE");
    if (c.marker) m.put_file('A', "kvrx1", record_file(c.marker));
    m.enter().press(keys::esc).press("y").press(keys::esc);  // any key goes on to the check
    ReportRun run(m);
    EXPECT_EQ(run.run(), c.end) << c.what;
    if (c.end == RunEnd::started_program) {
      EXPECT_EQ(std::filesystem::path(run.started.value_or("")).filename(), "kvtrain");
    } else {
      std::string row_2 = c.row_2;
      // Padding to the 77 columns from 3 to 79 makes leftovers of a longer prompt show up as a
      // mismatch.
      row_2.resize(77, ' ');
      EXPECT_EQ(run.at(2, 3, 77), row_2) << c.what;
    }
    EXPECT_EQ(m.file('B', "KVRXD"), handed_over) << c.what;
  }
}

TEST(ReportProgram, TheDateHandedOverIsItsDateAndGoesBackToTheTrainer) {
  FakeMachine::Options o;
  // Two different dates tell which one is used: 1985-07-04 has to win over the host's, appear as
  // 07-04-85 and go along when the trainer is started.
  o.host_date = {2026, 12, 23};
  o.handed_date = CalendarDate{1985, 7, 4};
  FakeMachine m(o);
  jo_smith_handed_over(m);
  m.put_program("KVTRAIN.EXE");
  m.put_file('A', "kvrx1", record_file("\"PROGRAM\"\r\n"));
  m.enter().press(keys::esc).press("Y").enter();
  ReportRun run(m);
  EXPECT_EQ(run.run(), RunEnd::started_program);
  EXPECT_EQ(run.r.todays_date, "07-04-85");
  EXPECT_EQ(run.started_date, (CalendarDate{1985, 7, 4}));
}

TEST(ReportProgram, AMissingMarkerFileRestartsAtTheTitleScreen) {
  FakeMachine m;
  jo_smith_handed_over(m);
  m.enter().press(keys::esc).press("Y").enter();  // no kvrx1 on drive A
  ReportRun run(m);
  m.press("x");  // the key of the error screen
  EXPECT_EQ(run.run(), RunEnd::script_ended);
  EXPECT_EQ(run.at(8, 23, 16), "* THE KESTRAVE *");
  // After x the script is empty, so the restarted program stops at its first prompt, under the
  // title drawn anew.
  EXPECT_EQ(run.at(2, 3, 42), "INSERT YOUR K/S DATA DISK INTO DISK DRIVE ");
}

TEST(ReportProgram, AHandOffThatCannotBeTakenOverShowsItsError) {
  // JO- is on drive B in every case, so each failure comes from the hand-off alone. col is the
  // column where the message starts.
  const struct {
    const char* what;
    const char* handoff;
    int col;
    const char* message;
  } cases[] = {
      {"the no-file value", "\"DATA\"\r\n\"-+0000+-\"\r\n", 6,
       "NO FILE HAS BEEN OPENED OR AN INCORRECT FILE NAME HAS BEEN SPECIFIED."},
      {"a name outside the data disk", "\"DATA\"\r\n\"a:JO-\"\r\n", 6,
       "NO FILE HAS BEEN OPENED OR AN INCORRECT FILE NAME HAS BEEN SPECIFIED."},
      {"a student file that is not there", "\"DATA\"\r\n\"b:GONE\"\r\n", 14,
       "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE."},
      {"one item only: input past end", "\"DATA\"\r\n", 13, "CALL MARLOWAY AT 1-800-555-0134 FOR MORE INFORMATION."},
  };
  for (const auto& c : cases) {
    FakeMachine m;
    m.put_file('B', "KVRXD", record_file(c.handoff));
    m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
    m.enter();
    ReportRun run(m);
    EXPECT_EQ(run.run(), RunEnd::script_ended) << c.what;
    // One more column is read on either side, so a longer text that merely contains the message
    // does not pass.
    EXPECT_EQ(run.at(12, c.col - 1, static_cast<int>(std::string(c.message).size()) + 2),
              " " + std::string(c.message) + " ")
        << c.what;
    EXPECT_EQ(m.file('B', "KVRXD"), record_file(c.handoff)) << c.what;  // never written
  }
}

}  // namespace
}  // namespace kestrave
