#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/drives.hpp"
#include "platform/keys.hpp"
#include "skills/recognition_drill.hpp"
#include "skills/recognition_list.hpp"
#include "student/student_file.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

namespace fs = std::filesystem;

using namespace kestrave::testing;

// One exercise of a fixture list, as the file holds its 13 items.
struct Block {
  std::string target = "tan";
  std::array<std::string, 9> candidates = {"fig  map  pen", "cup  tan  pin", "owl  sun  bus",
                                           "box  but  tie", "gap  sea  rut", "win  mad  wax",
                                           "fun  bat  hen", "cod  any  kid", "tub  win  tin"};
  std::string answer = "2";
  std::string words = "5";
  std::string width = "13";
};

std::string list_file(const std::array<Block, 10>& blocks) {
  std::string text;
  for (const Block& b : blocks) {
    text += "\"" + b.target + "\"\r\n";
    for (const auto& c : b.candidates) text += "\"" + c + "\"\r\n";
    text += b.answer + "\r\n" + b.words + "\r\n" + b.width + "\r\n";
  }
  return text + "\x1a";
}

// JO SMITH open, the program disk in drive A holding the list.
void program_disk_with(FakeMachine& m, const std::string& name, const std::string& list) {
  m.put_file('A', "kvrx1", record_file("\"PROGRAM\"\r\n"));
  m.put_file('A', name, list);
  hand_over_jo_smith(m);
}

// Chooses SKILLS > Words (entry 2) or another entry, types the list number
// and answers the program-disk prompt.
void start_drill(FakeMachine& m, int entry, const std::string& number) {
  choose(m, 2, entry);
  m.type(number).enter();
  m.enter();
}

// Each exercise: a key to begin, the correct digit after the given time,
// a key to go on.
void answer_all(FakeMachine& m, std::int64_t after_us, const std::string& digit = "2") {
  for (int e = 1; e <= 10; ++e) m.enter().press(digit, after_us).enter();
}

TEST(RecognitionDrill, TheSearchIsTimedFromTheCandidatesWithWrongKeysOnTheClock) {
  FakeMachine m;
  std::array<Block, 10> blocks{};
  blocks[0].target = "a~b";
  blocks[0].candidates[3] = "x~y  a~b";
  blocks[0].answer = "4";
  program_disk_with(m, "w1", list_file(blocks));
  start_drill(m, 2, "1");
  // Exercise 1: a wrong digit after 1 s, the right one 43 ticks after the
  // candidates came (43 / 18.0001 = 2.38 s, cut to 2.3).
  m.enter().press("2", second_us).press(keys::esc, 190'000).press("4", 1'200'000);
  TrainerRun run(m);
  EXPECT_EQ(run.run(), RunEnd::script_ended);

  EXPECT_EQ(run.at(4, 3, 27), "WORD RECOGNITION LIST: 1   ");
  EXPECT_EQ(run.at(4, 67, 11), "EXERCISE: 1");
  EXPECT_EQ(run.at(7, 2, 78), std::string(37, ' ') + "a,b" + std::string(38, ' '));
  EXPECT_EQ(run.at(8, 40, 1), "\u2191");
  // W = 13: the number texts at INT(33.5) - 3 = 30.
  EXPECT_EQ(run.at(9, 29, 18), "  1) fig  map  pen");
  EXPECT_EQ(run.at(12, 30, 13), " 4) x,y  a,b ");
  EXPECT_EQ(run.at(17, 30, 17), " 9) tub  win  tin");
  EXPECT_EQ(m.screen().attr_at(12, 30), 0x87);  // the match blinks
  EXPECT_EQ(m.screen().attr_at(11, 30), 0x07);
  EXPECT_EQ(run.at(19, 13, 50), "YOUR RATE FOR THIS EXERCISE:  130 Words Per Minute");
  EXPECT_EQ(run.at(19, 63, 12), " 2.3 Seconds");
  EXPECT_EQ(run.at(20, 8, 38), "YOUR BEST RATE FOR THIS EXERCISE:  130");
  EXPECT_EQ(run.at(21, 23, 23), "YOUR AVERAGE RATE:  130");
  EXPECT_EQ(run.at(22, 9, 37), "YOUR PREVIOUS BEST AVERAGE RATE:    0");
  EXPECT_EQ(run.at(2, 3, 31), "PRESS THE ENTER KEY TO CONTINUE");
  int wrong = 0;
  for (const auto& p : m.sound().played) wrong += p.tone.freq_hz == 200 && p.tone.duration_ticks == 5;
  EXPECT_EQ(wrong, 2);  // the wrong digit and Esc
}

// The search's ticks are counted 18 to the second, not the timer's 18.2:
// over a long search the two part by tenths.
TEST(RecognitionDrill, TheSearchCountsEighteenTicksToTheSecond) {
  const struct {
    std::int64_t after_us;
    const char* seconds;
    const char* rate;
  } cases[] = {
      {5'500'000, " 5.5 Seconds", "  55"},    // 100 ticks: 5.555 s (5.49 at 18.2)
      {20'000'000, " 20.2 Seconds", "  15"},  // 364 ticks: 20.22 s (20.0 at 18.2)
  };
  for (const auto& c : cases) {
    FakeMachine m;
    program_disk_with(m, "w1", list_file({}));
    start_drill(m, 2, "1");
    m.enter().press("2", c.after_us);
    TrainerRun run(m);
    EXPECT_EQ(run.run(), RunEnd::script_ended);
    EXPECT_EQ(run.at(19, 63, static_cast<int>(std::string(c.seconds).size())), c.seconds) << c.after_us;
    EXPECT_EQ(run.at(19, 42, 4), c.rate) << c.after_us;
  }
}

TEST(RecognitionDrill, EachKindAsksForItsListAtItsField) {
  const struct {
    int entry;
    const char* prompt;
    int field_col;
  } kinds[] = {
      {1, "ENTER THE CHARACTER LIST YOU WANT TO PRACTICE WITH?(1-10)", 62},
      {2, "ENTER THE WORD LIST YOU WANT TO PRACTICE WITH?(1-20)", 57},
      {3, "ENTER THE PHRASE LIST YOU WANT TO PRACTICE WITH?(1-20)", 59},
  };
  for (const auto& k : kinds) {
    FakeMachine m;
    hand_over_jo_smith(m);
    choose(m, 2, k.entry);
    m.type("123");  // the field takes three characters
    TrainerRun run(m);
    run.run();
    const int length = static_cast<int>(std::string(k.prompt).size());
    EXPECT_EQ(run.at(2, 3, length), k.prompt);
    EXPECT_EQ(run.at(2, k.field_col, 3), "123") << k.entry;
    EXPECT_EQ(run.at(25, 3, 10), "<Esc> MENU");
  }
}

TEST(RecognitionDrill, TheBeginPromptNamesTheKindAndTheTargetIsCentred) {
  FakeMachine m;
  std::array<Block, 10> blocks{};
  blocks[0].target = "abcde";  // 5 characters: (80 - 5) x 0.5 = 37.5 rounds to 38
  blocks[0].candidates[1] = "xx abcde";
  program_disk_with(m, "phr3", list_file(blocks));
  start_drill(m, 3, "3");
  m.enter();
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 72), "PRESS ENTER TO BEGIN, THEN ENTER THE LINE CONTAINING THE MATCHING PHRASE");
  EXPECT_EQ(run.at(7, 37, 7), " abcde ");
  EXPECT_EQ(run.at(4, 3, 28), "PHRASE RECOGNITION LIST: 3  ");
  EXPECT_EQ(run.at(25, 2, 78), std::string(78, ' '));
}

// Rates 100, 200, ..., 1000: N = 5 e words, each found in 3.05 s (55 ticks,
// 3.06 s cut to 3.0).
std::array<Block, 10> rising_rates() {
  std::array<Block, 10> blocks{};
  for (int e = 1; e <= 10; ++e) blocks[static_cast<std::size_t>(e - 1)].words = std::to_string(5 * e);
  return blocks;
}

TEST(RecognitionDrill, TheAverageBeatsTheStoredBestOnlyWhenAbove) {
  const struct {
    float before;
    float after;
    const char* date;
  } cases[] = {{500, 550, "07-04-85"}, {550, 550, "00/00/00"}, {600, 600, "00/00/00"}};
  for (const auto& c : cases) {
    FakeMachine m;
    program_disk_with(m, "w12", list_file(rising_rates()));
    StudentRecord before = read_student_items(m.drives(), "b:JO-");
    before.best_word_speed = c.before;
    write_student_items(m.drives(), "b:JO-", before);
    start_drill(m, 2, "12");
    answer_all(m, 3'050'000);
    m.enter();  // the data-disk prompt
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(run.at(4, 67, 12), "EXERCISE: 10");
    EXPECT_EQ(run.at(20, 42, 4), "1000");
    EXPECT_EQ(run.at(21, 42, 4), " 550");
    const StudentRecord after = stored_student(m);
    EXPECT_FLOAT_EQ(after.best_word_speed, c.after) << c.before;
    EXPECT_EQ(after.best_word_date, c.date) << c.before;
    EXPECT_FLOAT_EQ(run.t.student.best_word_speed, c.after);
    EXPECT_EQ(run.at(25, 3, 45), "<Enter> ENTER PULL-DOWN MENU SELECTION  <\u2190 \u2192>");  // back at the menu bar
  }
}

TEST(RecognitionDrill, EachKindKeepsItsOwnBestAndAListTypedAs07IsList7) {
  FakeMachine m;
  program_disk_with(m, "CH7", list_file(rising_rates()));
  start_drill(m, 1, "07");
  answer_all(m, 3'050'000);
  m.enter();
  TrainerRun run(m);
  run.run();
  const StudentRecord after = stored_student(m);
  EXPECT_FLOAT_EQ(after.best_character_speed, 550);
  EXPECT_EQ(after.best_character_date, "07-04-85");
  EXPECT_FLOAT_EQ(after.best_word_speed, 0);
  EXPECT_FLOAT_EQ(after.best_phrase_speed, 0);
  EXPECT_EQ(after.best_word_date, "00/00/00");
}

TEST(RecognitionDrill, AFailedUpdateKeepsTheOldBestInTheRunState) {
  FakeMachine m;
  program_disk_with(m, "w1", list_file(rising_rates()));
  start_drill(m, 2, "1");
  answer_all(m, 3'050'000);
  m.enter();
  TrainerRun run(m);
  m.sound().on_play = [&](const Tone& tone) {
    if (tone.freq_hz == 200 && tone.duration_ticks == 1) m.drives().set_write_protected('B', true);
  };
  run.run();
  EXPECT_EQ(run.at(12, 29, 22), "THE DISK IS PROTECTED.");
  EXPECT_FLOAT_EQ(run.t.student.best_word_speed, 0);
  EXPECT_EQ(run.t.student.best_word_date, "00/00/00");
  EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84"));
}

// The data disk taken out before the store (an emptied folder): the error
// of a file not present, nothing written, then the question whether to
// leave without storing. N asks for the disk again and, with it back,
// stores the best; Y leaves with the disk as it was.
TEST(RecognitionDrill, ADiskTakenOutBeforeTheStoreKeepsTheBestUntilItIsBack) {
  for (const bool leave : {false, true}) {
    FakeMachine m;
    program_disk_with(m, "w1", list_file(rising_rates()));
    start_drill(m, 2, "1");
    answer_all(m, 3'050'000);
    m.enter();  // the data-disk prompt, the folder emptied
    m.enter();  // the error screen
    m.type(leave ? "Y" : "N");
    if (!leave) m.enter();  // the data-disk prompt again, the disk back
    TrainerRun run(m);
    const std::string stick = m.drive_dir('B') + "-stick";
    bool out = false;
    std::vector<std::string> seen;  // row 12 and the prompt line as each key from the store on is taken
    m.scripted_keyboard().on_take = [&](const std::string&) {
      if (!out && run.at(2, 3, 25) == "INSERT YOUR K/S DATA DISK") {
        fs::rename(m.drive_dir('B'), stick);
        fs::create_directory(m.drive_dir('B'));
        out = true;
      }
      if (!out) return;
      seen.push_back(run.at(12, 14, 52) + "|" + run.at(2, 3, 49));
      if (seen.size() == 3 && !leave) {  // N taken: the disk back before it is asked for again
        fs::remove_all(m.drive_dir('B'));
        fs::rename(stick, m.drive_dir('B'));
      }
    };
    run.run();
    ASSERT_GE(seen.size(), 3u) << leave;
    EXPECT_EQ(seen[1].substr(0, 52), "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.") << leave;
    EXPECT_EQ(seen[2],
              "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.|"
              "DO YOU REALLY WANT TO LEAVE WITHOUT STORING?(Y/N)")
        << leave;
    if (leave) {
      EXPECT_TRUE(fs::is_empty(m.drive_dir('B')));
      EXPECT_FLOAT_EQ(run.t.student.best_word_speed, 0);
    } else {
      EXPECT_FLOAT_EQ(stored_student(m).best_word_speed, 550);
      EXPECT_EQ(stored_student(m).best_word_date, "07-04-85");
      EXPECT_FLOAT_EQ(run.t.student.best_word_speed, 550);
    }
    EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION") << leave;
  }
}

TEST(RecognitionDrill, AListNumberOutOfRangeAsksAgainAndEscLeaves) {
  const char* escapes[] = {"at the list field", "at the program-disk prompt"};
  for (const char* where : escapes) {
    FakeMachine m;
    program_disk_with(m, "w1", list_file(rising_rates()));
    choose(m, 2, 2);
    m.type("21").enter();
    m.type("0").enter();
    if (std::string(where) == "at the list field") {
      m.press(keys::esc);
    } else {
      m.type("20").enter();
      m.put_file('A', "kvrx1", record_file("\"READING\"\r\n"));  // not the program disk
      m.enter().press(keys::esc);
    }
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(run.at(2, 5, 11), " FUNCTIONS ") << where;  // the menu bar again
    EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION") << where;
    EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84"));
  }
}

// The screen names the list's file, and the log says which item of which
// exercise is wrong, with its value.
TEST(RecognitionDrill, AListTheDrillCannotRunEndsInTheErrorScreen) {
  const struct {
    const char* fault;
    int block;
    std::string Block::*item;
    std::string value;
    const char* log;
  } cases[] = {
      {"an answer of 0", 3, &Block::answer, "0", "exercise 4, item 50: the answer 0 names no line 1 to 9"},
      {"an answer of 2.5", 0, &Block::answer, "2.5", "exercise 1, item 11: the answer 2.5 names no line 1 to 9"},
      {"an answer of 10", 9, &Block::answer, "10", "exercise 10, item 128: the answer 10 names no line 1 to 9"},
      {"a width of 73", 5, &Block::width, "73", "exercise 6, item 78: the width 73 is not 1 to 72"},
      {"a width of 0", 5, &Block::width, "0", "exercise 6, item 78: the width 0 is not 1 to 72"},
      {"no target", 1, &Block::target, "", "exercise 2, item 14: the target is not 1 to 79 characters"},
      {"a target of 80", 1, &Block::target, std::string(80, 'x'),
       "exercise 2, item 14: the target is not 1 to 79 characters"},
      {"a word count of 1.5", 2, &Block::words, "1.5",
       "exercise 3, item 38: the word count 1.5 is not a whole number 1 to 99"},
      {"a word count of 100", 2, &Block::words, "100",
       "exercise 3, item 38: the word count 100 is not a whole number 1 to 99"},
  };
  for (const auto& c : cases) {
    FakeMachine m;
    std::array<Block, 10> blocks{};
    blocks[static_cast<std::size_t>(c.block)].*c.item = c.value;
    program_disk_with(m, "w1", list_file(blocks));
    start_drill(m, 2, "1");
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(run.at(12, 22, 35), "CALL MARLOWAY FOR MORE INFORMATION.") << c.fault;
    EXPECT_EQ(run.at(13, 29, 4), "( 9 ") << c.fault;
    EXPECT_EQ(run.at(15, 36, 8), "FILE: w1") << c.fault;
    EXPECT_EQ(m.logged, std::vector<std::string>{std::string("error 9 at 7010: w1: recognition list ") + c.log})
        << c.fault;
    EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84"));
  }
}

TEST(RecognitionDrill, ACandidateMustEndByColumn79) {
  // W = 20 puts the number texts at column 27: a candidate of 49 characters
  // ends in column 79, one of 50 in column 80.
  for (const int length : {49, 50}) {
    FakeMachine m;
    std::array<Block, 10> blocks{};
    blocks[4].width = "20";
    blocks[4].candidates[6] = std::string(static_cast<std::size_t>(length), 'y');
    program_disk_with(m, "w1", list_file(blocks));
    start_drill(m, 2, "1");
    TrainerRun run(m);
    run.run();
    const bool refused = run.at(12, 22, 35) == "CALL MARLOWAY FOR MORE INFORMATION.";
    EXPECT_EQ(refused, length == 50) << length;
  }
}

TEST(RecognitionDrill, AMissingListFileEndsInTheErrorScreen) {
  FakeMachine m;
  program_disk_with(m, "w1", list_file(rising_rates()));
  start_drill(m, 2, "2");
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(12, 14, 52), "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.");
  EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84"));
}

TEST(RecognitionDrill, TheSecondsAreCutToTenths) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{0.1f, " .1"}, {12, " 12.0"}, {3.46f, " 3.4"}, {2.388876f, " 2.3"}, {59.99f, " 59.9"}};
  for (const auto& c : cases) EXPECT_EQ(tenths_text(c.seconds), c.text) << c.seconds;
}

TEST(RecognitionDrill, EachExerciseStartsOnACleanArea) {
  FakeMachine m;
  std::array<Block, 10> blocks{};
  blocks[1].target = "x";
  program_disk_with(m, "w1", list_file(blocks));
  start_drill(m, 2, "1");
  m.enter().press("2").enter();  // exercise 1, then on to exercise 2's prompt
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 20), "PRESS ENTER TO BEGIN");
  EXPECT_EQ(run.at(4, 67, 11), "EXERCISE: 2");
  EXPECT_EQ(run.at(7, 2, 78), std::string(78, ' '));
  EXPECT_EQ(run.at(8, 2, 78), std::string(38, ' ') + "\u2191" + std::string(39, ' '));
  for (int row = 9; row <= 24; ++row) EXPECT_EQ(run.at(row, 2, 78), std::string(78, ' ')) << row;
}

// The screen frame's two edges on rows 2 to 24.
bool frame_whole(FakeMachine& m, int first_row, int last_row) {
  for (int row = first_row; row <= last_row; ++row)
    if (m.screen().char_at(row, 1) != 222 || m.screen().char_at(row, 80) != 221) return false;
  return true;
}

// Every bundled words list keeps its nine lines inside the frame: at each
// search (seen at the tone of a wrong key) the frame's edges are whole, and
// so they are on the menu bar after the drill.
TEST(RecognitionDrill, EveryBundledWordsListLeavesTheFrameWhole) {
  const std::string disk = KESTRAVE_PROGRAM_DISK;
  Drives bundled(disk, disk);
  for (int n = 1; n <= 20; ++n) {
    const std::string name = "w" + std::to_string(n);
    const RecognitionList list = load_recognition_list(bundled, name);
    FakeMachine m;
    program_disk_with(m, name, bundled.read_file(name));
    start_drill(m, 2, std::to_string(n));
    for (int e = 1; e <= 10; ++e) {
      const int answer = static_cast<int>(recognition_exercise(list, e).answer);
      m.enter().press(std::to_string(answer % 9 + 1)).press(std::to_string(answer)).enter();
    }
    m.enter();  // the data disk
    int searches = 0;
    m.sound().on_play = [&](const Tone& tone) {
      if (tone.freq_hz != 200 || tone.duration_ticks != 5) return;
      ++searches;
      EXPECT_TRUE(frame_whole(m, 2, 24)) << name << " exercise " << searches;
    };
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(searches, 10) << name;
    EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION") << name;
    EXPECT_TRUE(frame_whole(m, 2, 24)) << name;
  }
}

// A list of lines 72 wide (as an own disk may hold) covers the frame's left
// edge while it is searched; the menus after it find the frame whole.
TEST(RecognitionDrill, TheFrameIsWholeAgainAfterAListThatCoveredIt) {
  FakeMachine m;
  std::array<Block, 10> blocks{};
  for (Block& b : blocks) {
    for (std::string& c : b.candidates) c += std::string(72 - c.size(), '.');
    b.width = "72";
  }
  program_disk_with(m, "w1", list_file(blocks));
  start_drill(m, 2, "1");
  answer_all(m, second_us);
  m.enter();  // the data disk
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION");
  EXPECT_TRUE(frame_whole(m, 2, 24));
}

}  // namespace
}  // namespace kestrave
