#include <gtest/gtest.h>

#include "platform/keys.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

// The run of reverse-video cells on the menu bar: where it starts and what
// it says.
struct Highlight {
  int col = 0;
  std::string text;
  bool operator==(const Highlight&) const = default;
};

Highlight highlighted_title(FakeMachine& m) {
  Highlight h;
  for (int col = 2; col <= 79; ++col) {
    if (m.screen().attr_at(2, col) != 0x70) {
      if (h.col != 0) break;
      continue;
    }
    if (h.col == 0) h.col = col;
    h.text += m.screen().text_at(2, col, 1);
  }
  return h;
}

void PrintTo(const Highlight& h, std::ostream* os) { *os << h.col << " \"" << h.text << "\""; }

TEST(MenuBar, TheTitlesStandAtTheirColumns) {
  FakeMachine m;
  answer_date_prompt(m);
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 2, 56), "    FUNCTIONS    SKILLS    DRILLS    READING    EXIT    ");
}

TEST(MenuBar, MovesAlongTheBarAndStopsAtItsEnds) {
  const struct {
    std::vector<std::string> keys;
    Highlight title;
  } cases[] = {
      {{}, {5, " FUNCTIONS "}},
      {{keys::left}, {5, " FUNCTIONS "}},
      {{keys::right}, {18, " SKILLS "}},
      {{"6", "6"}, {28, " DRILLS "}},
      {{"6", "6", "6"}, {38, " READING "}},
      {{keys::right, keys::right, keys::right, keys::right, keys::right, keys::right}, {49, " EXIT "}},
      {{"6", "6", "6", "4"}, {28, " DRILLS "}},
      {{"8", "2", keys::esc, keys::up}, {5, " FUNCTIONS "}},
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

// Each pull-down as it opens: the box under its title, one blank row above
// and below its entries, all in reverse video but the first entry.
TEST(PullDown, EachMenuOpensItsBoxUnderItsTitle) {
  const struct {
    int rights;
    int col;
    std::vector<std::string> rows;  // rows 3 down, from the box's left edge
  } cases[] = {
      {0,
       5,
       {"                        ", "  Open Data File        ", "  General Information   ", "  Progress Report       ",
        "  Initialize Data Disk  ", "                        "}},
      {1,
       18,
       {"                 ", "  Characters     ", "  Words          ", "  Phrases        ", "  Eye Exercises  ",
        "                 "}},
      {2,
       28,
       {"                   ", "  Push Down Drill  ", "  Push Up Drill    ", "  Power Drill      ",
        "                   "}},
      {3, 38, {"                ", "  On Computer   ", "  Off Computer  ", "                "}},
      {4,
       49,
       {"                        ", "  Load Another Program  ", "  Return To The System  ",
        "                        "}},
  };
  for (const auto& c : cases) {
    FakeMachine m;
    answer_date_prompt(m);
    for (int i = 0; i < c.rights; ++i) m.press(keys::right);
    m.enter();
    TrainerRun run(m);
    run.run();
    const int width = static_cast<int>(c.rows[0].size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      const int row = 3 + static_cast<int>(i);
      EXPECT_EQ(run.at(row, c.col, width), c.rows[i]) << c.col << " row " << row;
      EXPECT_EQ(m.screen().attr_at(row, c.col), 0x70) << c.col << " row " << row;
      EXPECT_EQ(m.screen().attr_at(row, c.col + width - 1), 0x70) << c.col << " row " << row;
      EXPECT_EQ(m.screen().attr_at(row, c.col + 1), row == 4 ? 0x07 : 0x70) << c.col << " row " << row;
    }
    EXPECT_NE(m.screen().attr_at(4, c.col + width), 0x70) << c.col;
    EXPECT_NE(m.screen().attr_at(3 + static_cast<int>(c.rows.size()), c.col), 0x70) << c.col;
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
  EXPECT_EQ(highlighted_title(m), (Highlight{5, " FUNCTIONS "}));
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
  EXPECT_EQ(highlighted_title(m), (Highlight{18, " SKILLS "}));
}

// Every entry by the keys that reach it: the command it runs, and whether
// it runs before a student file is open (Open Data File, Initialize Data
// Disk, Off Computer and the two of the EXIT menu) or is refused.
TEST(PullDown, EachEntryRunsItsCommandOrWaitsForAStudentFile) {
  const struct {
    int rights;
    int downs;
    int item;
    bool without_file;
  } cases[] = {
      {0, 0, item::open_data_file, true},   {0, 1, item::general_information, false},
      {0, 2, item::progress_report, false}, {0, 3, item::initialize_data_disk, true},
      {1, 0, item::characters, false},      {1, 1, item::words, false},
      {1, 2, item::phrases, false},         {1, 3, item::eye_exercises, false},
      {2, 0, item::push_down_drill, false}, {2, 1, item::push_up_drill, false},
      {2, 2, item::power_drill, false},     {3, 0, item::on_computer, false},
      {3, 1, item::off_computer, true},     {4, 0, item::load_another_program, true},
      {4, 1, item::return_to_system, true},
  };
  for (const auto& c : cases) {
    for (const bool file_open : {false, true}) {
      FakeMachine m;
      if (file_open) hand_over_jo_smith(m);
      else answer_date_prompt(m);
      for (int i = 0; i < c.rights; ++i) m.press(keys::right);
      m.enter();
      for (int i = 0; i < c.downs; ++i) m.press(keys::down);
      m.enter();
      int ran = 0;
      DispatchTable table;
      for (int number = 1; number <= menu_item_count; ++number)
        handler_for(table, number) = [&ran, number](Trainer&) { ran = number; };
      TrainerRun run(m);
      run.run(parts_with(table));
      EXPECT_EQ(ran, file_open || c.without_file ? c.item : 0) << c.rights << "/" << c.downs << " " << file_open;
    }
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
      EXPECT_EQ(highlighted_title(m), (Highlight{5, " FUNCTIONS "}));
      EXPECT_EQ(run.t.file_open_flag, 1);
      EXPECT_EQ(run.t.student_file_name, "b:JO-");
    }
  }
}

}  // namespace
}  // namespace kestrave
