#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/keys.hpp"
#include "student/student_file.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

struct Stage {
  double minutes;
  std::optional<std::int64_t> stop_after_us;  // F4 that long after F3; else it runs out
  // Esc that long after F3, and N question_us later: F4 then comes
  // stop_after_us of the stage's own time after F3.
  std::optional<std::int64_t> esc_after_us = std::nullopt;
  std::int64_t question_us = 0;
};

// F3 for each stage once the one before has ended, F4 where a stage is
// stopped, then the text measured as 300 words (10 x 6 x 5), the five
// ratings for 100 %, no changes, and F2.
void drill_keys(FakeMachine& m, const std::vector<Stage>& stages) {
  std::int64_t wait_us = FakeMachine::default_key_delay_us;
  for (const Stage& s : stages) {
    m.press(keys::f3, wait_us);
    if (s.stop_after_us && s.esc_after_us) {
      m.press(keys::esc, *s.esc_after_us).press("n", s.question_us);
      m.press(keys::f4, *s.stop_after_us - *s.esc_after_us);
      wait_us = second_us;
    } else if (s.stop_after_us) {
      m.press(keys::f4, *s.stop_after_us);
      wait_us = second_us;
    } else {
      wait_us = static_cast<std::int64_t>(s.minutes * 60 * second_us) + second_us;
    }
  }
  m.press("1", wait_us).type("0").enter().type("6").enter().type("5").enter().press("N");
  for (const char* r : {"1", "1", "1", "10", "10"}) m.type(r).enter();
  m.press("N").press(keys::f2);
}

// Builds stages that all run out; a test appends a stopped one itself.
std::vector<Stage> stages(std::vector<double> minutes) {
  std::vector<Stage> out;
  for (double m : minutes) out.push_back({m, std::nullopt});
  return out;
}

// What the screen shows at each F3: the goal line and the check marks.
struct AtEachStart {
  std::vector<std::string> goals;
  std::vector<std::string> marks;  // column 20 or 6 of rows 6, 8, ..., 16
  // Same cells as marks, but read from the attribute, so a mark that shows without blinking is
  // noticed.
  std::vector<std::string> blinking;
};

// Replaces the hook already set. It holds m and seen by reference, so both must outlive the run.
void watch_starts(FakeMachine& m, AtEachStart& seen, int mark_col) {
  m.sound().on_play = [&m, &seen, mark_col](const Tone& tone) {
    if (tone.freq_hz != 300) return;
    const Screen& sc = m.screen();
    seen.goals.push_back(sc.text_at(20, 38, 2) + ":" + sc.text_at(20, 46, 2));
    std::string marks, blinking;
    for (int row = 6; row <= 16; row += 2) {
      // 251 is the screen code that text_at returns as the check mark.
      marks += sc.char_at(row, mark_col) == 251 ? "v" : ".";
      // The high bit of the attribute byte is the blink bit, whatever the colours are.
      blinking += (sc.attr_at(row, mark_col) & 0x80) != 0 ? "b" : "-";
    }
    seen.marks.push_back(marks);
    seen.blinking.push_back(blinking);
  };
}

TEST(PushDownDrill, EveryStageRunsOutAndStageFGivesTheSpeed) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 3, 1);
  drill_keys(m, stages({1, 0.75, 0.5, 0.33, 0.5, 1}));
  AtEachStart seen;
  watch_starts(m, seen, 20);
  std::vector<std::string> stage_screen;
  TrainerRun run(m);
  // The capture copies the hook set by watch_starts before the assignment replaces it, so both
  // observers run on each tone.
  m.sound().on_play = [&, watch = m.sound().on_play](const Tone& tone) {
    watch(tone);
    // Only the first F3 is kept. Entry k is row 4 + k and character i is column 2 + i, so the goal
    // line in row 20 is entry 16.
    if (tone.freq_hz == 300 && stage_screen.empty())
      for (int r = 4; r <= 22; ++r) stage_screen.push_back(m.screen().text_at(r, 2, 78));
  };
  run.run();

  // Stops the test here if no F3 tone came, before the entries are indexed.
  ASSERT_EQ(stage_screen.size(), 19u);
  EXPECT_EQ(stage_screen[0].substr(29, 19), "* PUSH DOWN DRILL *");
  // The check mark takes three bytes in UTF-8, so these 41 bytes cover only 39 columns.
  EXPECT_EQ(stage_screen[2].substr(18, 41), "\u221a A. PREVIEW" + std::string(19, ' ') + "1 MINUTE");
  EXPECT_EQ(stage_screen[4].substr(20, 38), "B. RE-READ                  45 SECONDS");
  EXPECT_EQ(stage_screen[10].substr(20, 38), "E. PREVIEW NEW MATERIAL     30 SECONDS");
  EXPECT_EQ(stage_screen[12].substr(20, 37), "F. READ                      1 MINUTE");
  EXPECT_EQ(stage_screen[16].substr(25, 25), "GOAL TIME: 01 MIN  00 SEC");
  EXPECT_EQ(stage_screen[18].substr(25, 25), "CLOCK    : 00 MIN  00 SEC");

  EXPECT_EQ(seen.goals, (std::vector<std::string>{"01:00", "00:45", "00:30", "00:20", "00:30", "01:00"}));
  EXPECT_EQ(seen.marks, (std::vector<std::string>{"v.....", ".v....", "..v...", "...v..", "....v.", ".....v"}));
  EXPECT_EQ(seen.blinking, (std::vector<std::string>{"b-----", "-b----", "--b---", "---b--", "----b-", "-----b"}));
  EXPECT_EQ(tones_at(m, 800), 600);

  // 300 words in 60.001 s: 299.995 words a minute.
  EXPECT_EQ(run.at(4, 6, 70), "* READING AND COMPREHENSION RESULTS FOR OFF-LINE READINGS AND DRILLS *");
  EXPECT_EQ(run.at(10, 25, 21), "READING NUMBER: D   1");
  EXPECT_EQ(m.screen().attr_at(10, 25), 0x07);  // the drill left the normal colours
  EXPECT_EQ(run.at(12, 26, 20), "AVERAGE SPEED:   300");
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07-04-85D   1**** 300****SR 100");
  const StudentRecord after = stored_student(m);
  EXPECT_NEAR(after.best_push_down_speed, 299.995, 0.001);
  // The counter holds the number of the next reading: this one was stored as D 1, then the counter
  // went to 2. The other drills' counters stay at 1.
  EXPECT_EQ(after.push_down_counter, 2);
  EXPECT_EQ(after.push_up_counter, 1);
  EXPECT_EQ(after.power_counter, 1);
  EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION");
}

TEST(PushUpDrill, StageFStoppedAt546TicksGives600) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 3, 2);
  std::vector<Stage> s = stages({1, 1, 1, 1, 1});
  // 546 ticks at about 18.2 a second make 30.0 s, so the 10 ms on top lets the last tick fall
  // before F4. The rate is then 300 x 60 / 30.001 = 599.98.
  s.push_back({1, 30'010'000});  // 546 ticks
  drill_keys(m, s);
  AtEachStart seen;
  watch_starts(m, seen, 6);
  std::vector<std::string> at_f4;
  std::string marks_at_end;
  m.sound().on_play = [&, watch = m.sound().on_play](const Tone& tone) {
    watch(tone);
    // Only stage F is stopped, so this happens once and marks_at_end gets six characters.
    if (tone.freq_hz == 500) {
      at_f4.push_back(m.screen().text_at(12, 8, 49));
      at_f4.push_back(m.screen().text_at(14, 8, 55));
      for (int row = 6; row <= 16; row += 2) marks_at_end += m.screen().char_at(row, 6) == 251 ? "v" : ".";
    }
  };
  TrainerRun run(m);
  run.run();

  EXPECT_EQ(at_f4[0], "D. PRACTICE READ TWICE AS MUCH AS \"C\" IN 1 MINUTE");
  EXPECT_EQ(at_f4[1], "E. PRACTICE READ THREE TIMES AS MUCH AS \"C\" IN 1 MINUTE");
  EXPECT_EQ(marks_at_end, ".....v");  // stage F's mark stays, the others are gone
  // The goal is the same in all six stages, so only the marks tell them apart here.
  EXPECT_EQ(seen.goals, std::vector<std::string>(6, "01:00"));
  EXPECT_EQ(seen.marks, (std::vector<std::string>{"v.....", ".v....", "..v...", "...v..", "....v.", ".....v"}));
  EXPECT_EQ(seen.blinking, (std::vector<std::string>{"b-----", "-b----", "--b---", "---b--", "----b-", "-----b"}));
  // 300 words in 30.001 s.
  EXPECT_EQ(run.at(12, 26, 20), "AVERAGE SPEED:   600");
  EXPECT_EQ(m.screen().attr_at(10, 25), 0x07);  // no blinking colours after stage F
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07-04-85U   1**** 600****SR 100");
  const StudentRecord after = stored_student(m);
  EXPECT_EQ(after.push_up_counter, 2);
  EXPECT_EQ(after.push_down_counter, 1);
  EXPECT_NEAR(after.best_push_up_speed, 599.98, 0.01);
}

TEST(PowerDrill, TheHighlightMovesAndStage7GivesTheSeconds) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 3, 3);
  std::vector<Stage> s = stages({0.5, 0.5, 1, 1, 1.5, 1, 2});
  // Were stage 8 used, its 10 s would give about 1800 words a minute instead of 150.
  s.push_back({1, 10 * second_us});  // stage 8 stopped early: not used
  drill_keys(m, s);
  // At each F3: which of the eight labels is in reverse video.
  const int rows[] = {9, 9, 11, 11, 13, 13, 15, 15};
  // Even entries are the READ column and odd ones RECALL, in the order the stages run.
  const int cols[] = {15, 51, 15, 51, 15, 51, 15, 51};
  std::vector<std::string> lit;
  std::vector<std::string> goals;
  std::vector<std::string> screen_at_start;
  m.sound().on_play = [&](const Tone& tone) {
    // Eight F3 and one F4 give nine entries in lit but eight in goals.
    if (tone.freq_hz != 300 && tone.freq_hz != 500) return;
    std::string l;
    for (int k = 0; k < 8; ++k) {
      const auto a = m.screen().attr_at(rows[k], cols[k]);
      const auto last = m.screen().attr_at(rows[k], cols[k] + 13);
      // A label is 14 columns wide. Both its ends must agree, so a highlight that is too short or
      // left behind at one end gives "?".
      l += a == 0x70 && last == 0x70 ? "#" : a == 0x07 && last == 0x07 ? "." : "?";
    }
    lit.push_back(l);
    if (tone.freq_hz == 300) goals.push_back(m.screen().text_at(20, 38, 2) + ":" + m.screen().text_at(20, 46, 2));
    if (screen_at_start.empty())
      for (int r = 4; r <= 15; ++r) screen_at_start.push_back(m.screen().text_at(r, 2, 78));
  };
  TrainerRun run(m);
  run.run();

  EXPECT_EQ(screen_at_start[0].substr(30, 15), "* POWER DRILL *");
  EXPECT_EQ(screen_at_start[2].substr(18, 4), "READ");
  EXPECT_EQ(screen_at_start[2].substr(53, 6), "RECALL");
  EXPECT_EQ(screen_at_start[3].substr(13, 52),
            std::string(14, '-') + std::string(22, ' ') + std::string(14, '-') + "  ");
  EXPECT_EQ(screen_at_start[5].substr(13, 50), " 30   SECONDS                        30   SECONDS ");
  EXPECT_EQ(screen_at_start[7].substr(13, 50), "  1   MINUTE                          1   MINUTE  ");
  EXPECT_EQ(screen_at_start[9].substr(13, 50), "  1.5 MINUTES                         1   MINUTE  ");
  EXPECT_EQ(screen_at_start[11].substr(13, 50), "  2.0 MINUTES                         1   MINUTE  ");
  EXPECT_EQ(goals, (std::vector<std::string>{"00:30", "00:30", "01:00", "01:00", "01:30", "01:00", "02:00", "01:00"}));
  EXPECT_EQ(lit, (std::vector<std::string>{"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..",
                                           "......#.", ".......#", ".......#"}));  // the last at stage 8's F4
  // 300 words in the 120.001 s of stage 7.
  EXPECT_EQ(run.at(12, 26, 20), "AVERAGE SPEED:   150");
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07-04-85P   1**** 150****SR 100");
  EXPECT_EQ(stored_student(m).power_counter, 2);
  EXPECT_EQ(stored_student(m).push_up_counter, 1);
}

TEST(ReadingDrills, AFailedStoreRaisesNoCounterAndNoBest) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 3, 1);
  drill_keys(m, stages({1, 0.75, 0.5, 0.33, 0.5, 1}));
  TrainerRun run(m);
  // The data disk is write-protected once the stages are done.
  m.sound().on_play = [&](const Tone& tone) {
    if (tone.freq_hz == 800) m.drives().set_write_protected('B', true);
  };
  run.run();
  EXPECT_EQ(run.at(12, 29, 22), "THE DISK IS PROTECTED.");
  EXPECT_EQ(run.t.student.push_down_counter, 1);
  EXPECT_EQ(run.t.student.best_push_down_speed, 0);
  expect_jo_smith_as_handed_over(m, run.t);
}

// Esc in a running stage of each drill asks whether to end it: Y goes back
// to the menu with nothing stored or changed, in the run state or on the
// disk.
TEST(ReadingDrills, EscAndYLeavesTheDrillWithNothingStored) {
  for (int entry : {1, 2, 3}) {
    FakeMachine m;
    hand_over_jo_smith(m);
    choose(m, 3, entry);
    m.press(keys::f3).press(keys::f4, 61 * second_us);  // the first stage stopped
    m.press(keys::f3, second_us).press(keys::esc, 20 * second_us);
    SCOPED_TRACE(entry);
    std::vector<std::string> question;
    keep_shown_as_taken(m, question, {"y"}, 2, 3, 38);
    m.press("y");
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(question, std::vector<std::string>{"DO YOU WANT TO END THIS EXERCISE?(Y/N)"});
    EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION");
    EXPECT_EQ(run.at(2, 6, 9), "FUNCTIONS");
    EXPECT_EQ(run.at(8, 2, 78), std::string(78, ' '));  // the drill's screen gone
    expect_jo_smith_as_handed_over(m, run.t);
  }
}

// Esc and N in stage F: the stage goes on where it stopped and counts its
// own 30 seconds, not the minute the question stood.
TEST(PushUpDrill, EscAndNInAStageKeepsItsTime) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 3, 2);
  std::vector<Stage> s = stages({1, 1, 1, 1, 1});
  s.push_back({1, 30'010'000, 10 * second_us, 60 * second_us});
  drill_keys(m, s);
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(12, 26, 20), "AVERAGE SPEED:   600");
  EXPECT_EQ(m.file('B', "JO-.DAT"), "07-04-85U   1**** 600****SR 100");
}

}  // namespace
}  // namespace kestrave
