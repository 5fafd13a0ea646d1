#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/keys.hpp"
#include "support/readings_disk.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

// Three lines of a hundred words each (by W): 12 seconds a line at 500
// words a minute.
void put_reading_7(FakeMachine& m) {
  put_readings_marker(m);
  m.put_file('A', "r7", reading_file(300, {"THE FIRST LINE", "THE SECOND LINE", "THE LAST LINE"}));
  m.put_file('A', "q7-1", quiz_file());
}

// READING > On Computer, reading "07" with quiz 1, the readings disk in.
void choose_reading_07(FakeMachine& m) {
  choose(m, 4, 1);
  m.type("07").enter().type("1").enter().enter();
}

// Reading 7 on the disk and JO SMITH open, then read with quiz 1 in the
// window from a start speed.
void start_window_reading_7(FakeMachine& m, const std::string& speed) {
  put_reading_7(m);
  open_jo_smith_on_the_typed_date(m);
  choose_reading_07(m);
  m.press("W").type(speed).enter();
}

TEST(WindowReading, F3ThreeTimesOnLineOneRecords650ForEveryLine) {
  FakeMachine m;
  start_window_reading_7(m, "500");
  m.press("x");  // the countdown's key; the count takes 3 seconds
  m.press(keys::f3, 5 * second_us).press(keys::f3, second_us / 2).press(keys::f3, second_us / 2);
  answer_quiz(m, 10, "\r", 30 * second_us);  // after the last line
  m.press(keys::f2);
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07/04/85C   7 650 650 650 1 100");
  EXPECT_EQ(run.t.student.best_on_screen_speed, 650);
}

TEST(WindowReading, TheWindowItsLineAndThePace) {
  FakeMachine m;
  put_reading_7(m);
  // Lines long enough for the script to end while line 1 is shown.
  m.put_file('A', "r7", reading_file(99'999, {"THE FIRST LINE", "THE SECOND LINE", "THE LAST LINE"}));
  open_jo_smith_on_the_typed_date(m);
  choose_reading_07(m);
  m.press("W").type("99").enter().press(keys::esc).type("524").enter();  // 99 and Esc ask again; 524 paces at 500
  m.press("x").press(keys::f3, 5 * second_us);
  std::string countdown_screen;
  m.sound().on_play = [&](const Tone& tone) {
    if (tone.freq_hz == 523 && tone.duration_ticks == 1 && countdown_screen.empty())
      countdown_screen = m.screen().dump();
  };
  TrainerRun run(m);
  run.run();  // the script ends on line 1
  const std::string frame_top = "\u250c" + [] {
    std::string s;
    for (int i = 0; i < 62; ++i) s += "\u2500";
    return s;
  }() + "\u2510";
  EXPECT_NE(countdown_screen.find(frame_top), std::string::npos);
  EXPECT_EQ(run.at(12, 9, 64), "\u2502 THE FIRST LINE" + std::string(46, ' ') + " \u2502");
  EXPECT_EQ(run.at(23, 27, 28), "SPEED: 550  Words Per Minute");
  EXPECT_EQ(run.at(2, 3, 32), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(run.at(25, 3, 36), "<F3> FASTER  <F4> SLOWER  <F5> PAUSE");
}

// Esc in the window reading holds the line and asks whether to end the
// reading: N goes on with the line where it stood (10 of its 12 seconds
// still to come), Y leaves for the menu with nothing stored.
TEST(WindowReading, EscAsksAndNGoesOnWithTheLineWhereItStood) {
  FakeMachine m;
  start_window_reading_7(m, "500");
  m.press("x");                                                  // the countdown: 3 seconds
  m.press(keys::esc, 5 * second_us).press("n", 60 * second_us);  // 2 seconds into line 1
  m.press("x", 9 * second_us).press("x", 2 * second_us);
  std::vector<std::string> lines;
  keep_shown_as_taken(m, lines, {"x", "n"}, 12, 11, 16);
  answer_quiz(m, 10, "\r", 30 * second_us);
  m.press(keys::f2);
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(lines,
            (std::vector<std::string>{"                ", "THE FIRST LINE  ", "THE FIRST LINE  ", "THE SECOND LINE "}));
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07/04/85C   7 500 500 500 1 100");
}

// A start speed outside 100-4000 asks again with its reason on row 24
// until the next key.
TEST(WindowReading, ARefusedStartSpeedSaysWhy) {
  FakeMachine m;
  start_window_reading_7(m, "4500");
  std::vector<std::string> row_24;
  keep_shown_as_taken(m, row_24, {"7", "0"}, 24, 3, 29);
  m.type("70").enter();
  TrainerRun run(m);
  run.run();
  // The last two: the first two keys of the second answer.
  ASSERT_GE(row_24.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(row_24.end() - 2, row_24.end()),
            (std::vector<std::string>{"TYPE A SPEED FROM 100 TO 4000", std::string(29, ' ')}));
}

TEST(WindowReading, EscAndYLeavesWithNothingStored) {
  FakeMachine m;
  start_window_reading_7(m, "500");
  m.press("x").press(keys::esc, 5 * second_us);
  std::vector<std::string> question;
  keep_shown_as_taken(m, question, {"y"}, 2, 3, 38);
  m.press("y");
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(question, std::vector<std::string>{"DO YOU WANT TO END THIS EXERCISE?(Y/N)"});
  EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION");
  EXPECT_EQ(run.at(12, 9, 64), std::string(64, ' '));  // the window gone
  expect_jo_smith_as_handed_over(m, run.t);
}

// Reading 10: 31 lines. Pages 1 and 2 hold ten lines of 15 words (a dash
// standing alone is no word) and five empty lines each, page 3 one line of
// 4 words.
const std::string fifteen_words = "ab ab ab ab ab ab ab - ab ab ab ab ab ab ab ab";

void put_reading_10(FakeMachine& m) {
  put_readings_marker(m);
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) lines.push_back(i % 3 == 2 ? "" : fifteen_words);
  lines.push_back("the last four words");
  m.put_file('A', "r10", reading_file(4004, lines));
  m.put_file('A', "q10-2", quiz_file());
}

// Reading 10 on the disk and JO SMITH open, then read with quiz 2 as full
// pages (F or f) up to the countdown's key.
void start_full_pages_10(FakeMachine& m, const char* full_page_key = "F") {
  put_reading_10(m);
  open_jo_smith_on_the_typed_date(m);
  choose(m, 4, 1);
  m.type("10").enter().type("2").enter().enter();
  m.press(full_page_key).press("x");
}

TEST(FullPageReading, WordsOnThePageOverItsTimeWithThePauseLeftOut) {
  FakeMachine m;
  start_full_pages_10(m);
  m.press(keys::f3, 18 * second_us);  // page 1: 15 seconds after the count
  m.press(keys::f5, 5 * second_us).press(keys::f5, 60 * second_us).press(keys::f3, 10 * second_us);  // page 2: 15
  m.press(keys::f3, 2 * second_us);  // page 3: 4 words in 2 seconds
  answer_quiz(m, 10);
  m.press(keys::f2);
  TrainerRun run(m);
  run.run();
  // 600, 600 and 120: maximum, average and minimum.
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07/04/85C  10 600 440 120 2 100");
}

// Esc on a page holds its time as F5 does and asks; N goes on, the
// question's minute left out; Y leaves with nothing stored.
TEST(FullPageReading, EscAsksAndTheQuestionsTimeIsLeftOut) {
  for (const char* answer : {"n", "y"}) {
    FakeMachine m;
    start_full_pages_10(m);
    m.press(keys::f3, 18 * second_us);  // page 1: 15 seconds
    m.press(keys::esc, 5 * second_us).press(answer, 60 * second_us);
    if (std::string(answer) == "n") {
      m.press(keys::f3, 10 * second_us);  // page 2: 15 seconds
      m.press(keys::f3, 2 * second_us);   // page 3
      answer_quiz(m, 10);
      m.press(keys::f2);
    }
    TrainerRun run(m);
    run.run();
    if (std::string(answer) == "n") {
      EXPECT_EQ(m.file('B', "JO-.DAT"), "07/04/85C  10 600 440 120 2 100");
    } else {
      expect_jo_smith_as_handed_over(m, run.t);
      EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION");
    }
  }
}

// Keys typed ahead before a page is drawn (a double F3) do not turn it.
TEST(FullPageReading, KeysTypedAheadDoNotTurnTheNextPage) {
  FakeMachine m;
  start_full_pages_10(m);
  m.press(keys::f3, 18 * second_us).press(keys::f3, 15 * second_us).press(keys::f3, 2 * second_us);
  answer_quiz(m, 10);
  m.press(keys::f2);
  int countdown_steps = 0;
  m.sound().on_play = [&](const Tone& tone) {
    if (tone.freq_hz == 523 && tone.duration_ticks == 1 && ++countdown_steps == 6)
      m.type_ahead(keys::f3).type_ahead(keys::f3);
  };
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07/04/85C  10 600 440 120 2 100");
}

// F3 twice 80 ms apart (a bouncing key) turns one page: the second press
// comes within half a second of the next page being drawn.
TEST(FullPageReading, AKeyBounceTurnsOnePage) {
  FakeMachine m;
  start_full_pages_10(m);
  m.press(keys::f3, 18 * second_us).press(keys::f3, 80'000);  // page 1: 15 seconds, and a bounce
  m.press(keys::f3, 15 * second_us - 80'000);                 // page 2: 15 seconds
  m.press(keys::f3, 2 * second_us);                           // page 3: 4 words in 2 seconds
  answer_quiz(m, 10);
  m.press(keys::f2);
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07/04/85C  10 600 440 120 2 100");
}

TEST(FullPageReading, PagesStandAtTheirPlaces) {
  FakeMachine m;
  start_full_pages_10(m, "f");
  m.press(keys::f3, 18 * second_us).press(keys::f5, second_us);
  TrainerRun run(m);
  run.run();  // paused on page 2
  EXPECT_EQ(run.at(5, 9, 61), " " + fifteen_words + std::string(60 - fifteen_words.size(), ' '));
  EXPECT_EQ(run.at(6, 2, 78), std::string(78, ' '));
  EXPECT_EQ(run.at(19, 10, static_cast<int>(fifteen_words.size())), fifteen_words);
  EXPECT_EQ(run.at(20, 2, 78), std::string(78, ' '));
  EXPECT_EQ(run.at(25, 3, 13), "<F5> CONTINUE");
  EXPECT_EQ(run.at(2, 3, 32), "USE THE COMMAND KEYS SHOWN BELOW");
}

TEST(OnComputer, EscBeforeTheReadingLeavesNoTrace) {
  const struct {
    const char* name;
    std::vector<std::string> keys;
  } cases[] = {
      {"reading number", {keys::esc}},
      {"quiz number", {"7", "\r", "3", "\r", keys::esc}},  // 3 asks for the quiz again
      {"readings disk", {"7", "\r", "1", "\r", keys::esc}},
      {"form question", {"7", "\r", "1", "\r", "\r", "x", keys::esc}},
  };
  for (const auto& c : cases) {
    FakeMachine m;
    put_reading_7(m);
    open_jo_smith_on_the_typed_date(m);
    choose(m, 4, 1);
    for (const std::string& key : c.keys) m.press(key);
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION") << c.name;
    EXPECT_FALSE(m.file('B', "JO-.DAT")) << c.name;
    EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84")) << c.name;
  }
}

// A broken reading file (a line count that is no number, too few lines, a
// word count no window could show, a line wider than the window), or a
// quiz whose answer is 3.5 or whose question runs over the frame, ends in
// the error screen before anything is read or stored; the screen names the
// file, and the log says what is wrong with it, where.
TEST(OnComputer, BrokenFilesEndInTheErrorScreen) {
  std::string long_question = quiz_file();
  long_question.replace(0, std::string("QUESTION 1").size(), std::string(76, 'Q'));
  const struct {
    const char* name;
    std::string reading;
    std::string quiz;
    const char* code;
    const char* file;
    const char* log;
  } cases[] = {
      {"line count", record_file("x,100\r\n\"a line\"\r\n"), quiz_file(), "( 13 ", "FILE: r7",
       "error 13 at 6010: r7: item 1, the line count \"x\", is not a number"},
      {"short reading", record_file("3,100\r\n\"a line\"\r\n"), quiz_file(), "( 62 ", "FILE: r7",
       "error 62 at 5010: r7: the file ends after item 3 (input past end)"},
      {"huge word count", record_file("1,1E+30\r\n\"a line\"\r\n"), quiz_file(), "( 13 ", "FILE: r7",
       "error 13 at 6040: r7: the word count \"1E+30\" is not a whole number 1 to 99999"},
      {"word count 0", record_file("1,0\r\n\"a line\"\r\n"), quiz_file(), "( 13 ", "FILE: r7",
       "error 13 at 6040: r7: the word count \"0\" is not a whole number 1 to 99999"},
      {"wide line", reading_file(300, {"A LINE", std::string(61, 'W')}), quiz_file(), "( 9 ", "FILE: r7",
       "error 9 at 6050: r7: line 3 (item 4, a reading line) has 61 characters, more than the 60 the screen shows"},
      {"quiz answer", reading_file(300, {"A LINE"}), quiz_file("3.5"), "( 13 ", "FILE: q7-1",
       "error 13 at 6030: q7-1: item 8, question 1's correct answer \"3.5\", is not 1 to 5"},
      {"quiz answer 6", reading_file(300, {"A LINE"}), quiz_file("6"), "( 13 ", "FILE: q7-1",
       "error 13 at 6030: q7-1: item 8, question 1's correct answer \"6\", is not 1 to 5"},
      {"long question", reading_file(300, {"A LINE"}), long_question, "( 9 ", "FILE: q7-1",
       "error 9 at 6050: q7-1: line 1 (item 1, a question line) has 76 characters, more than the 75 the screen "
       "shows"},
  };
  for (const auto& c : cases) {
    FakeMachine m;
    put_readings_marker(m);
    m.put_file('A', "r7", c.reading);
    m.put_file('A', "q7-1", c.quiz);
    open_jo_smith_on_the_typed_date(m);
    choose_reading_07(m);
    m.press("W");
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(run.at(12, 22, 35), "CALL MARLOWAY FOR MORE INFORMATION.") << c.name;
    EXPECT_EQ(run.at(13, 29, 5).substr(0, std::string(c.code).size()), c.code) << c.name;
    const int length = static_cast<int>(std::string(c.file).size());
    EXPECT_EQ(run.at(15, 40 - length / 2, length), c.file) << c.name;  // centred under the diagnostic line
    EXPECT_EQ(m.logged, std::vector<std::string>{c.log}) << c.name;
    EXPECT_FALSE(m.file('B', "JO-.DAT")) << c.name;
    EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84")) << c.name;
  }
}

// Quiz 2 is on the disk, so the quiz question is asked; quiz 1 is not.
TEST(OnComputer, AMissingQuizIsFoundBeforeTheReading) {
  FakeMachine m;
  put_readings_marker(m);
  m.put_file('A', "r7", reading_file(300, {"A LINE"}));
  m.put_file('A', "q7-2", quiz_file());
  open_jo_smith_on_the_typed_date(m);
  choose_reading_07(m);
  m.press("W");
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(12, 14, 52), "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.");
}

// Ratings 1, 1, 1, 10 and 10 (100 per cent), no change.
void rate_100(FakeMachine& m, std::int64_t first_delay_us) {
  m.press("1", first_delay_us).enter();
  m.type("1").enter().type("1").enter().type("10").enter().type("10").enter();
  m.press("N");
}

// A student's own reading has no quiz on the disk: no quiz question, the
// reading, then the self-rating in place of the quiz; the record is marked
// as self-rated ("SR") and the self-rating counts for the best as a quiz.
// Reading 7 without its quizzes, read in the window at 500 and rated 100.
void read_7_without_quiz(FakeMachine& m) {
  put_readings_marker(m);
  m.put_file('A', "r7", reading_file(300, {"THE FIRST LINE", "THE SECOND LINE", "THE LAST LINE"}));
  open_jo_smith_on_the_typed_date(m);
  choose(m, 4, 1);
  m.type("07").enter().enter();  // the reading number, the readings disk
  m.press("W").type("500").enter().press("x");
  rate_100(m, 45 * second_us);  // after the last line
}

TEST(OnComputer, AReadingWithNoQuizEndsInTheSelfRating) {
  FakeMachine m;
  read_7_without_quiz(m);
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(4, 3, 70), "* READING AND COMPREHENSION REPORT FOR READING 07 USING SELF RATING * ");
  EXPECT_EQ(run.at(12, 26, 37), "AVERAGE SPEED:   500 Words Per Minute");
  EXPECT_EQ(run.at(19, 2, 78), std::string(78, ' '));
  EXPECT_EQ(run.at(21, 27, 20), "SELF RATING :   100%");
  EXPECT_EQ(run.at(22, 2, 78), std::string(78, ' '));

  FakeMachine stored;
  read_7_without_quiz(stored);
  stored.press(keys::f2);
  TrainerRun stored_run(stored);
  stored_run.run();
  EXPECT_EQ(stored.file('B', "JO-.DAT"), "07/04/85C   7 500 500 500SR 100");
  EXPECT_EQ(stored_run.t.student.best_on_screen_speed, 500);
}

// kvdisk killed in its change of reading 7 (an old one with two quizzes
// for a new one with none) after its journal was in place: the trainer
// finishes the change before it looks for the quizzes, so the new reading
// is read and self-rated, and nothing of the change is left.
TEST(OnComputer, AChangeOfTheReadingLeftUnfinishedIsFinishedBeforeItsQuizzesAreLookedFor) {
  FakeMachine m;
  read_7_without_quiz(m);
  m.press(keys::f2);
  const std::string new_r7 = *m.file('A', "r7");
  m.put_file('A', "r7", reading_file(300, {"AN OLD LINE"}));
  m.put_file('A', "q7-1", quiz_file());
  m.put_file('A', "q7-2", quiz_file());
  const std::filesystem::path drive_a = m.drive_dir('A');
  std::filesystem::create_directories(drive_a / ".kvdisk-stage-Kd7Xq2" / "new");
  std::filesystem::create_directories(drive_a / ".kvdisk-stage-Kd7Xq2" / "old");
  std::ofstream(drive_a / ".kvdisk-stage-Kd7Xq2" / "new" / "r7", std::ios::binary) << new_r7;
  std::ofstream(drive_a / ".kvdisk-journal")
      << "kvdisk switch 1\nstage .kvdisk-stage-Kd7Xq2\nold q7-1\nold q7-2\nold r7\nnew r7\n";
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07/04/85C   7 500 500 500SR 100");
  EXPECT_EQ(m.file('A', "r7"), new_r7);
  EXPECT_FALSE(m.file('A', "q7-1"));
  EXPECT_FALSE(std::filesystem::exists(drive_a / ".kvdisk-journal"));
  EXPECT_FALSE(std::filesystem::exists(drive_a / ".kvdisk-stage-Kd7Xq2"));
}

// The manual reading's word count without a quiz: the time, then the
// self-rating, stored as kind M marked "SR".
TEST(ManualReading, AReadingWithNoQuizEndsInTheSelfRating) {
  FakeMachine m;
  put_readings_marker(m);
  m.put_file('A', "r15", record_file("1000\r\n"));
  open_jo_smith_on_the_typed_date(m);
  choose(m, 4, 2);
  m.press("Y").type("15").enter().enter();
  m.press(keys::f3).press(keys::f4, 250 * second_us);
  rate_100(m, FakeMachine::default_key_delay_us);
  m.press(keys::f2);
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07/04/85M  15**** 240****SR 100");
}

}  // namespace
}  // namespace kestrave
