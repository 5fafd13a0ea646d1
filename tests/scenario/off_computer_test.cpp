/*
 * Plays scripted key presses through READING > Off Computer and checks the screens shown and what
 * reaches the student's files on drive B. The tests put disk files, keys and the sound hook on a
 * FakeMachine first, and then a TrainerRun works through them. A run ends when its keys are used
 * up, so the last key decides which screen is left to inspect. Delays given with a key are virtual
 * time, and they are what the reading clock measures.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/keys.hpp"
#include "support/readings_disk.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

// Manual reading 15 (1000 words) with quiz 2 chosen, up to the key that
// starts its clock.
void choose_manual_reading_15(FakeMachine& m) {
  put_readings_marker(m);
  // The reading's text is in the manual, so r15 holds only the word count from which the speed is
  // worked out.
  m.put_file('A', "r15", record_file("1000\r\n"));
  m.put_file('A', "q15-2", quiz_file());
  open_jo_smith_on_the_typed_date(m);
  choose(m, 4, 2);
  // Y says the reading is from the manual; the last Enter answers the prompt for the readings
  // disk.
  m.press("Y").type("15").enter().type("2").enter().enter();
}

// Manual reading 15 read in 250 seconds, and its quiz.
void manual_reading_15(FakeMachine& m, int right, const std::string& closing_key) {
  choose_manual_reading_15(m);
  // F3 starts the clock and F4 stops it: 1000 words * 60 / 250 seconds = 240 words a minute.
  m.press(keys::f3).press(keys::f4, 250 * second_us);
  // Eight right answers of ten give the 80 in the record; closing_key is pressed on the last
  // verdict, where Enter goes on to the report and Esc asks about leaving.
  answer_quiz(m, right, closing_key);
}

TEST(ManualReading, StoresTheRecordOfTheExample) {
  FakeMachine m;
  manual_reading_15(m, 8, "\r");
  m.press(keys::f2);
  std::string information;
  m.sound().on_play = [&](const Tone& tone) {
    // Keeps only the screen at the first 300 Hz tone, because by the end of the run the menu is
    // back. The clock still stands at zero in it.
    if (tone.freq_hz == 300 && information.empty()) information = m.screen().dump();
  };
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07/04/85M  15**** 240**** 2  80");
  EXPECT_EQ(run.t.student.best_manual_reading_speed, 240);
  EXPECT_EQ(run.t.student.next_record_number, 2);
  EXPECT_NE(information.find("* OFF-LINE READINGS IN THE MANUAL *"), std::string::npos);
  EXPECT_NE(information.find("READING NUMBER:     15"), std::string::npos);
  EXPECT_NE(information.find("WORDS IN READING:   1000"), std::string::npos);
  EXPECT_NE(information.find("QUIZ NUMBER:      2"), std::string::npos);
  EXPECT_NE(information.find("CLOCK    : 00 MIN  00 SEC"), std::string::npos);
}

// Esc while the clock of a manual reading runs holds it and asks: N goes
// on, the question's minute not counted (250 seconds as before); Y leaves
// for the menu with nothing stored.
TEST(ManualReading, EscWhileTheClockRunsAsksWhetherToEnd) {
  for (const char* answer : {"N", "Y"}) {
    FakeMachine m;
    choose_manual_reading_15(m);
    m.press(keys::f3).press(keys::esc, 100 * second_us).press(answer, 60 * second_us);
    if (std::string(answer) == "N") {
      // 100 seconds before Esc and 150 after N make 250 again; with the question's 60 counted, the
      // speed would fall from 240 to about 193.
      m.press(keys::f4, 150 * second_us);
      answer_quiz(m, 8);
      m.press(keys::f2);
    }
    TrainerRun run(m);
    run.run();
    if (std::string(answer) == "N") {
      EXPECT_EQ(m.file('B', "JO-.DAT"), "07/04/85M  15**** 240**** 2  80");
    } else {
      expect_jo_smith_as_handed_over(m, run.t);
      EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION");
    }
  }
}

// Esc on the last verdict asks before the reading is thrown away: Y
// leaves with nothing changed, any other answer goes on to the report.
TEST(ManualReading, EscOnTheLastVerdictAsksBeforeLeaving) {
  FakeMachine m;
  manual_reading_15(m, 8, keys::esc);
  // This script stops at the question itself, so that its text can be read; the padding also
  // checks that the rest of the row is blank.
  TrainerRun asking(m);
  asking.run();
  EXPECT_EQ(asking.at(2, 2, 78), " DO YOU REALLY WANT TO LEAVE WITHOUT STORING?(Y/N)" + std::string(28, ' '));

  FakeMachine left;
  manual_reading_15(left, 8, keys::esc);
  left.press("y");
  TrainerRun run(left);
  run.run();
  // No record file exists until a first result is stored, so its absence shows that Y wrote
  // nothing.
  EXPECT_FALSE(left.file('B', "JO-.DAT"));
  EXPECT_EQ(left.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84"));
  EXPECT_EQ(run.t.student.best_manual_reading_speed, 0);
  EXPECT_EQ(run.t.student.next_record_number, 1);
  EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION");

  FakeMachine kept;
  manual_reading_15(kept, 8, keys::esc);
  // N leads to the report, and F2 there stores the reading as if Esc had not been pressed.
  kept.press("N").press(keys::f2);
  TrainerRun stored(kept);
  stored.run();
  EXPECT_EQ(kept.file('B', "JO-.DAT"), "07/04/85M  15**** 240**** 2  80");
}

// Zero, a fraction, a number too large and a negative one each end in error 13. F3 is never
// pressed, so the refusal comes before the clock can start.
TEST(ManualReading, AWordCountThatIsNoWholeNumberIsRefused) {
  for (const char* count : {"0", "12.5", "100000", "-4"}) {
    FakeMachine m;
    put_readings_marker(m);
    m.put_file('A', "r15", record_file(std::string(count) + "\r\n"));
    m.put_file('A', "q15-2", quiz_file());
    open_jo_smith_on_the_typed_date(m);
    choose(m, 4, 2);
    m.press("Y").type("15").enter().type("2").enter().enter();
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(run.at(13, 29, 5), "( 13 ") << count;
    EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84")) << count;
  }
}

TEST(NonManualReading, MeasureTimeRateAndStore) {
  FakeMachine m;
  open_jo_smith_on_the_typed_date(m);
  choose(m, 4, 2);
  m.press("x").press("n");                                                // x asks again
  // The three answers multiply to the word count: 10 * 4 * 2.5 = 100, and 100 words in 20 seconds
  // are 300 a minute.
  m.type("10").enter().type("4").enter().type("2.5").enter().press("N");  // 100 words
  m.press(keys::f3).press(keys::f4, 20 * second_us);                      // in 20 seconds
  for (int i = 0; i < 5; ++i) m.type("1").enter();                        // 64 %
  m.press("N").press(keys::f2);
  std::string measure_screen;
  m.sound().on_play = [&](const Tone& tone) {
    if (tone.freq_hz == 300 && measure_screen.empty()) measure_screen = m.screen().dump();
  };
  TrainerRun run(m);
  run.run();
  // Kind O takes its reading number from the student's own counter, here 1, which then moves on to
  // 2; SR marks a self-rating in place of a quiz number.
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07/04/85O   1**** 300****SR  64");
  EXPECT_EQ(run.t.student.other_reading_counter, 2);
  EXPECT_EQ(run.t.student.best_other_reading_speed, 300);
  EXPECT_NE(measure_screen.find("* OFF-LINE READINGS NOT FROM THE MANUAL *"), std::string::npos);
  EXPECT_NE(measure_screen.find("TOTAL WORDS:      100"), std::string::npos);
  const auto file = m.file('B', "JO-");
  // Ends the test if the file is missing, since the next check dereferences it.
  ASSERT_TRUE(file);
  EXPECT_NE(file->find(",300,0,0,2,1,1,1"), std::string::npos);  // best other, manual, on-screen; the counters
}

TEST(OffComputer, EscAtTheQuestionOrTheReadingNumberReturnsToTheMenu) {
  for (const std::vector<std::string>& keys :
       {std::vector<std::string>{keys::esc}, std::vector<std::string>{"Y", keys::esc},
        std::vector<std::string>{"y", "9", "\r", keys::esc}}) {
    FakeMachine m;
    open_jo_smith_on_the_typed_date(m);
    choose(m, 4, 2);
    for (const std::string& key : keys) m.press(key);
    TrainerRun run(m);
    run.run();
    // The number of keys, 1, 2 or 4, tells in a failure message which case it was.
    EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION") << keys.size();
    EXPECT_FALSE(m.file('B', "JO-.DAT"));
  }
}

// With no data file open, Off Computer says first that nothing can be
// stored: Y goes on to the reading, any other key back to the menu.
TEST(OffComputer, WithNoDataFileItSaysSoFirst) {
  FakeMachine m;
  answer_date_prompt(m);
  choose(m, 4, 2);
  TrainerRun asking(m);
  asking.run();
  EXPECT_EQ(asking.at(2, 2, 78),
            " NO DATA FILE IS OPEN: THE RESULTS CANNOT BE STORED. GO ON?(Y/N)" + std::string(14, ' '));
  EXPECT_EQ(asking.at(25, 3, 10), "<Esc> MENU");

  for (const char* answer : {"N", keys::esc.c_str()}) {
    FakeMachine left;
    answer_date_prompt(left);
    choose(left, 4, 2);
    left.press(answer);
    TrainerRun run(left);
    run.run();
    EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION") << answer;
  }

  FakeMachine on;
  answer_date_prompt(on);
  choose(on, 4, 2);
  // Y alone is enough to reach the usual first question, where the script ends.
  on.press("Y");
  TrainerRun run(on);
  run.run();
  EXPECT_EQ(run.at(2, 2, 78), " HAVE YOU SELECTED A READING FROM THE MANUAL?(Y/N)" + std::string(28, ' '));
}

}  // namespace
}  // namespace kestrave
