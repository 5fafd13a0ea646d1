#include <gtest/gtest.h>

#include "platform/keys.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

// The menu-bar title that shows in reverse video.
std::string highlighted_title(const FakeMachine& m) {
  std::string out;
  for (const Menu& menu : menus)
    if (const_cast<FakeMachine&>(m).screen().attr_at(2, menu.title_col + 1) == 0x70) out += std::string(menu.title);
  return out;
}

TEST(MenuBar, MovesAlongTheBarAndStopsAtItsEnds) {
  const struct {
    std::vector<std::string> keys;
    const char* title;
  } cases[] = {
      {{}, " FUNCTIONS "},
      {{keys::left}, " FUNCTIONS "},
      {{keys::right}, " SKILLS "},
      {{"6", "6"}, " DRILLS "},
      {{keys::right, keys::right, keys::right, keys::right, keys::right, keys::right}, " EXIT "},
      {{"6", "6", "6", "4"}, " DRILLS "},
      {{"8", "2", keys::esc, keys::up}, " FUNCTIONS "},
  };
  for (const auto& c : cases) {
    FakeMachine m;
    answer_date_prompt(m);
    for (const auto& k : c.keys) m.press(k);
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(highlighted_title(m), c.title);
    // Every key in the bar clicks.
    EXPECT_EQ(tones_at(m, 130), static_cast<int>(c.keys.size()));
    EXPECT_EQ(run.at(25, 3, 40), "<Enter> ENTER PULL-DOWN MENU SELECTION  ");
    EXPECT_EQ(run.at(25, 44, 26), "← →> SELECT PULL-DOWN MENU");
  }
}

// Keys that came in one read (sent in one write, a paste) are all taken,
// though each key wait empties the type-ahead first.
TEST(PullDown, KeysThatCameTogetherAreAllTaken) {
  FakeMachine m;
  answer_date_prompt(m);
  m.enter().press_together({keys::down, keys::down, keys::down});
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(m.screen().attr_at(7, 6), 0x07);  // the fourth entry is current
  EXPECT_EQ(m.screen().attr_at(4, 6), 0x70);
  EXPECT_EQ(run.at(7, 6, 22), " Initialize Data Disk ");
  EXPECT_EQ(tones_at(m, 523), 1);
}

TEST(PullDown, DrawsTheBoxAndMovesTheHighlight) {
  FakeMachine m;
  answer_date_prompt(m);
  m.enter().press(keys::down).press("2").press("2").press("2").press(keys::up).press("6");
  TrainerRun run(m);
  run.run();
  // FUNCTIONS: rows 3 to 8, columns 5 to 28; the third entry is current.
  EXPECT_EQ(run.at(4, 6, 22), " Open Data File       ");
  EXPECT_EQ(m.screen().attr_at(4, 6), 0x70);
  EXPECT_EQ(run.at(6, 6, 22), " Progress Report      ");
  EXPECT_EQ(m.screen().attr_at(6, 6), 0x07);
  EXPECT_EQ(m.screen().attr_at(8, 28), 0x70);
  EXPECT_EQ(m.screen().attr_at(3, 5), 0x70);
  EXPECT_EQ(run.at(25, 3, 39), "<Esc> MENU  <Enter> ENTER MENU OPTION  ");
  EXPECT_EQ(tones_at(m, 523), 1);  // the Enter that opened it
  EXPECT_EQ(tones_at(m, 200), 6);  // every key in the box clicks
}

TEST(PullDown, EscRestoresWhatWasUnderTheBox) {
  FakeMachine m;
  answer_date_prompt(m);
  m.enter().press(keys::esc);
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(8, 23, 16), "* THE KESTRAVE *");
  for (int col = 5; col <= 28; ++col) {
    EXPECT_EQ(m.screen().attr_at(3, col), 0x07) << col;
    EXPECT_EQ(m.screen().attr_at(8, col), 0x07) << col;
  }
  EXPECT_EQ(run.at(3, 5, 3), "───");
  EXPECT_EQ(run.at(8, 23, 6), "* THE ");
  EXPECT_EQ(highlighted_title(m), " FUNCTIONS ");
  EXPECT_EQ(tones_at(m, 523), 2);
}

TEST(PullDown, CommandsThatNeedAStudentFileAreRefused) {
  FakeMachine m;
  answer_date_prompt(m);
  m.press(keys::right).enter().press(keys::down).enter();  // SKILLS > Words
  std::string prompt_during_tune;
  m.sound().on_play = [&](const Tone& tone) {
    if (tone.freq_hz > 65 && tone.freq_hz < 66) prompt_during_tune = m.screen().text_at(2, 3, 26);
  };
  bool words_ran = false;
  DispatchTable table = trainer_item_handlers();
  handler_for(table, item::words) = [&](Trainer&) { words_ran = true; };
  TrainerRun run(m);
  const auto start = m.virtual_time().now_us();
  run.run(parts_with(table));
  EXPECT_FALSE(words_ran);
  EXPECT_EQ(prompt_during_tune, "PLEASE OPEN A DATA FILE!!!");
  EXPECT_GT(m.virtual_time().now_us() - start, 3'000'000);  // the tune played in the foreground
  EXPECT_EQ(highlighted_title(m), " SKILLS ");
}

TEST(PullDown, OffComputerAndTheExitMenuNeedNoStudentFile) {
  for (int wanted : {item::open_data_file, item::initialize_data_disk, item::off_computer}) {
    FakeMachine m;
    answer_date_prompt(m);
    const int menu = wanted == item::off_computer ? 4 : 1;
    for (int i = 1; i < menu; ++i) m.press(keys::right);
    m.enter();
    for (int i = menus[static_cast<std::size_t>(menu - 1)].base + 1; i < wanted; ++i) m.press(keys::down);
    m.enter();
    int ran = 0;
    DispatchTable table = trainer_item_handlers();
    handler_for(table, wanted) = [&ran, wanted](Trainer&) { ran = wanted; };
    TrainerRun run(m);
    run.run(parts_with(table));
    EXPECT_EQ(ran, wanted);
  }
}

TEST(MainLoop, AnErrorShowsItsScreenAndTheMenuComesBackOnFunctions) {
  DispatchTable table = trainer_item_handlers();
  handler_for(table, item::push_down_drill) = [](Trainer& t) { t.machine.drives().read_file("b:nothere"); };
  // Push Down Drill fails; the script ends at the error screen, or after
  // the key that leaves it.
  for (const bool key_after : {false, true}) {
    FakeMachine m;
    hand_over_jo_smith(m);
    m.press(keys::right).press(keys::right).enter().enter();  // DRILLS > Push Down Drill
    if (key_after) m.press("x");
    TrainerRun run(m);
    run.run(parts_with(table));
    // The message stays under the menu bar after the key.
    EXPECT_EQ(run.at(12, 14, 52), "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.") << key_after;
    EXPECT_EQ(run.at(13, 29, 21), "( 53 , 1010 , 60000 )") << key_after;
    if (!key_after) {
      EXPECT_EQ(run.at(2, 3, 63), "CORRECT THE CONDITION BELOW AND PRESS THE ENTER KEY TO CONTINUE");
    } else {
      EXPECT_EQ(highlighted_title(m), " FUNCTIONS ");
      EXPECT_EQ(run.t.file_open_flag, 1);
      EXPECT_EQ(run.t.student_file_name, "b:JO-");
    }
  }
}

}  // namespace
}  // namespace kestrave
