// Both programs run under one guarded loop: a fault of the program itself
// (any failure that is not a PC error) shows the error screen as code 51
// with the program's own texts, and the program goes on at its restart.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/keys.hpp"
#include "support/report_run.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

TEST(GuardedRun, AFaultOfTheTrainerIsError51ThenTheMenu) {
  // A fault in a command, and one in the start-up's take-over (which keeps
  // only PC errors silent).
  for (const bool in_start_up : {false, true}) {
    FakeMachine m;
    TrainerParts parts = trainer_parts();
    if (in_start_up) {
      parts.take_over = [](Trainer&) { throw std::logic_error("a fault"); };
    } else {
      answer_date_prompt(m);
      m.enter().enter();
      DispatchTable table = trainer_item_handlers();
      handler_for(table, item::open_data_file) = [](Trainer&) { throw std::logic_error("a fault"); };
      parts = parts_with(table);
    }
    m.press("x");  // the key of the error screen
    TrainerRun run(m);
    run.run(parts);
    // The message rows stay under the menu bar, which starts on FUNCTIONS.
    EXPECT_EQ(run.at(13, 29, 18), "( 51 , 0 , 60000 )") << in_start_up;
    EXPECT_EQ(run.at(12, 21, 37), " CALL MARLOWAY FOR MORE INFORMATION. ") << in_start_up;
    EXPECT_EQ(run.at(2, 5, 11), " FUNCTIONS ") << in_start_up;
    EXPECT_EQ(m.screen().attr_at(2, 6), 0x70) << in_start_up;
  }
}

TEST(GuardedRun, AFaultOfTheReportProgramIsError51ThenTheTitleScreen) {
  // Stopped at the error screen, then after its key.
  for (const bool key_after : {false, true}) {
    FakeMachine m;
    m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"b:JO-\"\r\n"));
    m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
    m.enter().press("R");
    if (key_after) m.press("x");
    ReportRun run(m);
    run.run({[](Reporter&) -> std::string { throw std::runtime_error("a fault"); }, {}});
    if (!key_after) {
      EXPECT_EQ(run.at(13, 29, 18), "( 51 , 0 , 60000 )");
      EXPECT_EQ(run.at(12, 13, 53), "CALL MARLOWAY AT 1-800-555-0134 FOR MORE INFORMATION.");
      EXPECT_EQ(run.at(2, 3, 73), "CORRECT THE CONDITION MENTIONED BELOW AND PRESS THE ENTER KEY TO CONTINUE");
    } else {
      EXPECT_EQ(run.at(8, 23, 16), "* THE KESTRAVE *");
      EXPECT_EQ(run.at(2, 3, 67), "INSERT YOUR K/S DATA DISK INTO DISK DRIVE B AND PRESS THE ENTER KEY");
    }
  }
}

}  // namespace
}  // namespace kestrave
