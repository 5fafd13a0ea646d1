#include <gtest/gtest.h>

#include <filesystem>

#include "view_run.hpp"

namespace kestrave {
namespace {

using report_testing::hand_over;
using report_testing::ReportMachine;
using report_testing::ViewRun;

constexpr const char* return_question = "DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)";

void no_student_handed_over(FakeMachine& m) {
  m.put_file('B', "KVRXD", "\"DATA\"\r\n\"-+0000+-\"\r\n\x1a");
  m.put_file('A', "kvrx1", "\"PROGRAM\"\r\n\x1a");
  m.put_program("KVTRAIN.EXE");
}

TEST(ReportWayOut, WithNoStudentHandedOverTheErrorScreenOffersTheTrainer) {
  ReportMachine m;
  no_student_handed_over(m);
  m.enter().press("x");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 46), return_question);
  EXPECT_EQ(run.at(12, 6, 69), "NO FILE HAS BEEN OPENED OR AN INCORRECT FILE NAME HAS BEEN SPECIFIED.");

  ReportMachine yes;
  no_student_handed_over(yes);
  yes.enter().press("x").press("Y").enter();
  ViewRun run_yes(yes);
  EXPECT_EQ(run_yes.run(), testing::RunEnd::started_program);
  EXPECT_EQ(std::filesystem::path(*run_yes.started).filename(), "kvtrain");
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
  again.enter().press("x").press("n").enter().press("x");
  ViewRun run_again(again);
  run_again.run();
  EXPECT_EQ(run_again.at(2, 3, 46), return_question);
}

TEST(ReportWayOut, OtherFailuresGoStraightBackToTheDataDiskPrompt) {
  ReportMachine m;
  hand_over(m, std::nullopt, "4");  // records counted, no progress file
  m.enter().press("R").press("x");
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 42), "INSERT YOUR K/S DATA DISK INTO DISK DRIVE ");
}

TEST(ReportWayOut, EscAtTheReturnQuestionAsksItOnce) {
  ReportMachine m;
  hand_over(m, std::nullopt, "1");
  m.enter().press(keys::esc).press(keys::esc);
  ViewRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 54), "DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)");

  ReportMachine from_view;
  hand_over(from_view, std::nullopt, "1");
  from_view.enter().press("R").press(keys::esc).press(keys::esc);
  ViewRun run_view(from_view);
  run_view.run();
  EXPECT_EQ(run_view.at(2, 3, 54), "DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)");
}

}  // namespace
}  // namespace kestrave
