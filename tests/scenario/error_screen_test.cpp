// The error screen of both programs, code by code: the message on row 12 at
// its column, the diagnostic line and the instruction line, each checked as
// the whole row, so a misspelt word, a column off by one or a stray cell
// fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc_error.hpp"
#include "support/report_run.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

// A framed row holding text from col (2-79): the frame's sides, blanks, the
// text, blanks.
std::string framed_row(int col, const std::string& text) {
  std::string inner(78, ' ');
  inner.replace(static_cast<std::size_t>(col - 2), text.size(), text);
  return "▐" + inner + "▌";
}

struct Shown {
  int code;
  int col;
  const char* message;
};

// The trainer: Open Data File fails with the code.
std::string trainer_screen_row(int code, int row) {
  FakeMachine m;
  answer_date_prompt(m);
  m.enter().enter();
  DispatchTable table = trainer_item_handlers();
  handler_for(table, item::open_data_file) = [code](Trainer&) { throw PcError(code, 7, "test"); };
  TrainerRun run(m);
  run.run(parts_with(table));
  return run.row(row);
}

// The report program: the progress table fails with the code.
std::string report_screen_row(int code, int row) {
  FakeMachine m;
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"b:JO-\"\r\n"));
  m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
  m.enter().press("R");
  ReportRun run(m);
  run.run({[code](Reporter&) -> std::string { throw PcError(code, 7, "test"); }, {}});
  return run.row(row);
}

TEST(ErrorScreen, TheTrainerShowsTheMessageOfEachCodeAtItsColumn) {
  const Shown cases[] = {
      {24, 26, "A DEVICE TIMEOUT HAS OCCURRED."},
      {27, 30, "CHECK YOUR PRINTER."},
      {57, 16, "AN ERROR HAS OCCURRED ON A I/O DEVICE OPERATION."},
      {53, 14, "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE."},
      {58, 32, "THE FILE EXISTS."},
      {61, 31, "THE DISK IS FULL."},
      {67, 14, "AN INVALID FILE HAS BEEN SPECIFIED. OPEN A NEW FILE."},
      {68, 22, "THE SPECIFIED DEVICE IS NOT PRESENT."},
      {70, 29, "THE DISK IS PROTECTED."},
      {71, 12, "THE DISK DRIVE DOOR IS NOT CLOSED OR NO DISK IS PRESENT."},
      {52, 21, "INCORRECT FILE NAME HAS BEEN SPECIFIED."},
      // Path not found shows the message of code 67.
      {76, 14, "AN INVALID FILE HAS BEEN SPECIFIED. OPEN A NEW FILE."},
      // Codes without a message of their own.
      {62, 22, "CALL MARLOWAY FOR MORE INFORMATION."},
      {5, 22, "CALL MARLOWAY FOR MORE INFORMATION."},
  };
  for (const Shown& c : cases) EXPECT_EQ(trainer_screen_row(c.code, 12), framed_row(c.col, c.message)) << c.code;
}

TEST(ErrorScreen, TheReportProgramShowsItsOwnMessageOfEachCodeAtItsColumn) {
  const Shown cases[] = {
      {24, 10, "A DEVICE TIMEOUT HAS OCCURRED. CHECK ALL INPUT/OUTPUT DEVICES."},
      {27, 22, "CHECK THE CONDITION OF YOUR PRINTER."},
      {57, 16, "AN ERROR HAS OCCURRED ON A I/O DEVICE OPERATION."},
      {53, 14, "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE."},
      {58, 16, "THE FILE YOU ARE TRYING TO CREATE ALREADY EXISTS."},
      {61, 12, "THE DISK IS FULL. NO MORE DATA CAN BE SAVED AT THIS TIME."},
      {67, 14, "AN INVALID FILE HAS BEEN SPECIFIED. OPEN A NEW FILE."},
      {68, 10, "YOU HAVE SPECIFIED A DEVICE THAT IS NOT PRESENT AT THIS TIME."},
      {70, 9, "THE COMPUTER IS ATTEMPTING TO WRITE ON A DISK THAT IS PROTECTED."},
      {71, 9, "THE DISK DRIVE DOOR IS IMPROPERLY CLOSED OR NO DISK IS PRESENT."},
      {52, 6, "NO FILE HAS BEEN OPENED OR AN INCORRECT FILE NAME HAS BEEN SPECIFIED."},
      {76, 14, "AN INVALID FILE HAS BEEN SPECIFIED. OPEN A NEW FILE."},
      // The fake machine's support number is the sample one.
      {62, 13, "CALL MARLOWAY AT 1-800-555-0134 FOR MORE INFORMATION."},
      {5, 13, "CALL MARLOWAY AT 1-800-555-0134 FOR MORE INFORMATION."},
  };
  for (const Shown& c : cases) EXPECT_EQ(report_screen_row(c.code, 12), framed_row(c.col, c.message)) << c.code;
}

TEST(ErrorScreen, TheDiagnosticLineGivesCodeLocationAndFreeMemory) {
  const struct {
    int code;
    const char* line;
  } cases[] = {
      {24, "( 24 , 7 , 60000 )"},
      {53, "( 53 , 7 , 60000 )"},
      {76, "( 76 , 7 , 60000 )"},
      {5, "( 5 , 7 , 60000 )"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(trainer_screen_row(c.code, 13), framed_row(29, c.line)) << c.code;
    EXPECT_EQ(report_screen_row(c.code, 13), framed_row(29, c.line)) << c.code;
  }
}

// A data folder that is not there (KESTRAVE_DRIVE_B misspelt, a stick not
// mounted) is named on the error screen under the diagnostic line, and in
// the log, at the start-up too (which goes on silently to the date).
TEST(ErrorScreen, AMissingDataFolderIsNamedOnTheScreenAndInTheLog) {
  FakeMachine m;
  m.remove_disk('B');
  answer_date_prompt(m);
  m.enter().enter().press("Y");  // FUNCTIONS > Open Data File, yes: the data-disk prompt
  m.enter();
  TrainerRun run(m);
  run.run();
  const std::string folder = m.drive_dir('B');
  const std::string shown = "FOLDER: " + folder;
  EXPECT_EQ(run.row(15), framed_row(40 - static_cast<int>(shown.size() / 2), shown));
  const std::string why = "no disk in drive B: the folder " + folder + " cannot be opened (No such file or directory)";
  EXPECT_EQ(m.logged, (std::vector<std::string>{"nothing taken over at start-up: " + folder + ": " + why,
                                                "error 71 at 1010: " + folder + ": " + why}));
}

TEST(ErrorScreen, EachProgramHasItsInstructionLine) {
  for (int code : {53, 62}) {
    EXPECT_EQ(trainer_screen_row(code, 2),
              framed_row(3, "CORRECT THE CONDITION BELOW AND PRESS THE ENTER KEY TO CONTINUE"))
        << code;
    EXPECT_EQ(report_screen_row(code, 2),
              framed_row(3, "CORRECT THE CONDITION MENTIONED BELOW AND PRESS THE ENTER KEY TO CONTINUE"))
        << code;
  }
}

}  // namespace
}  // namespace kestrave
