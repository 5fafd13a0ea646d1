#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dot_watch.hpp"
#include "platform/keys.hpp"
#include "skills/dot_step.hpp"
#include "skills/eye_paths.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

constexpr std::int64_t ms_us = 1000;

TEST(EyePaths, TheThreeFormsCellByCell) {
  const std::vector<ScreenCell> underline = eye_path(1);
  ASSERT_EQ(underline.size(), 1404u);
  EXPECT_EQ(underline[0], (ScreenCell{5, 2}));
  EXPECT_EQ(underline[77], (ScreenCell{5, 79}));
  EXPECT_EQ(underline[78], (ScreenCell{6, 2}));
  EXPECT_EQ(underline[1403], (ScreenCell{22, 79}));

  const std::vector<ScreenCell> s_movement = eye_path(2);
  ASSERT_EQ(s_movement.size(), 1404u);
  EXPECT_EQ(s_movement[77], (ScreenCell{5, 79}));
  EXPECT_EQ(s_movement[78], (ScreenCell{6, 79}));
  EXPECT_EQ(s_movement[155], (ScreenCell{6, 2}));
  EXPECT_EQ(s_movement[156], (ScreenCell{7, 2}));
  EXPECT_EQ(s_movement[1403], (ScreenCell{22, 2}));

  const std::vector<ScreenCell> narrow = eye_path(3);
  ASSERT_EQ(narrow.size(), 522u);
  EXPECT_EQ(narrow[0], (ScreenCell{5, 12}));
  EXPECT_EQ(narrow[57], (ScreenCell{5, 69}));
  EXPECT_EQ(narrow[58], (ScreenCell{7, 12}));
  EXPECT_EQ(narrow[521], (ScreenCell{21, 69}));

  EXPECT_EQ(eye_start_marker(1), (ScreenCell{5, 2}));
  EXPECT_EQ(eye_start_marker(2), (ScreenCell{5, 2}));
  EXPECT_EQ(eye_start_marker(3), (ScreenCell{5, 12}));
}

TEST(DotDwell, TheTimeOfOneCharacterAtThePacingSpeed) {
  EXPECT_EQ(dot_dwell_us(0), 2500);     // 4000 words a minute
  EXPECT_EQ(dot_dwell_us(40), 5000);    // 2000
  EXPECT_EQ(dot_dwell_us(79), 200000);  // 50
  EXPECT_EQ(78 * dot_dwell_us(0), 195 * ms_us);
  EXPECT_EQ(78 * dot_dwell_us(79), 15'600 * ms_us);
}

// SKILLS > Eye Exercises, a form, a speed and the key that starts the dot.
void start_dot(FakeMachine& m, const std::string& form, const std::string& speed) {
  hand_over_jo_smith(m);
  choose(m, 2, 4);
  m.type(form);
  m.type(speed).enter();
  m.enter();
}

// The times the dot stayed on each cell it left, from the second cell on
// (the first is the start marker, there before the run).
std::vector<std::int64_t> dwells(const std::vector<DotMove>& moves) {
  std::vector<std::int64_t> out;
  for (std::size_t i = 2; i < moves.size(); ++i) out.push_back(moves[i].at_us - moves[i - 1].at_us);
  return out;
}

// Every cell's 5 ms at 2000 words a minute, and cell 21 held a second
// longer: the one pause.
void expect_one_held_second_on_cell_21(const std::vector<DotMove>& moves) {
  const auto d = dwells(moves);
  int long_cells = 0;
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (d[i] == 5000) continue;
    ++long_cells;
    EXPECT_EQ(moves[i + 1].cell, (ScreenCell{5, 22})) << i;
    EXPECT_EQ(d[i], 1'000'000 + 5000);
  }
  EXPECT_EQ(long_cells, 1);
}

TEST(EyeExercise, TheUnderlineAt4000TakesARowIn0195Seconds) {
  DotWatchingMachine m;
  start_dot(m, "1", "4000");
  TrainerRun run(m);
  run.run();
  const auto& moves = m.watcher.moves;
  ASSERT_EQ(moves.size(), 1404u);
  for (std::size_t i = 0; i < moves.size(); ++i) ASSERT_EQ(moves[i].cell, eye_path(1)[i]) << i;
  EXPECT_EQ(moves[156].at_us - moves[78].at_us, 195 * ms_us);  // row 6
  for (const auto d : dwells(moves)) ASSERT_EQ(d, 2500);
  EXPECT_EQ(run.at(4, 23, 34), "* SKILL BUILDERS - EYE EXERCISES *");
  EXPECT_EQ(run.at(23, 27, 28), "SPEED: 4000 Words Per Minute");
  EXPECT_EQ(run.at(2, 3, 32), "USE THE COMMAND KEYS SHOWN BELOW");
  EXPECT_EQ(run.at(25, 2, 47), "<Esc> MENU  <F1> MODIFY SPEED  <Enter> CONTINUE");
  // Every cell the dot left is blank, with the attribute the dot had.
  EXPECT_EQ(run.at(22, 2, 78), std::string(78, ' '));
  EXPECT_EQ(m.screen().attr_at(22, 79), 7);
}

// On the fake machine time moves in polls of 2.5 ms, so a dwell that is no
// whole number of polls shows as the nearest polls, the schedule keeping
// the average exact.
TEST(EyeExercise, TheDwellFollowsTheSpeed) {
  const struct {
    const char* speed;
    double dwell_us;
  } cases[] = {{"4000", 2500}, {"2000", 5000}, {"1234", 8000}, {"100", 100'000}, {"101", 100'000}};
  for (const auto& c : cases) {
    DotWatchingMachine m;
    start_dot(m, "1", c.speed);
    m.press(keys::esc, 2000 * ms_us);
    TrainerRun run(m);
    run.run();
    const auto& moves = m.watcher.moves;
    ASSERT_GE(moves.size(), 10u) << c.speed;
    const auto cells = static_cast<double>(moves.size() - 2);
    EXPECT_NEAR(static_cast<double>(moves.back().at_us - moves[1].at_us), cells * c.dwell_us, 2500) << c.speed;
    for (const auto d : dwells(moves)) ASSERT_LT(std::abs(static_cast<double>(d) - c.dwell_us), 2500) << c.speed;
  }
}

TEST(EyeExercise, F3AndF4StopAtTheLimitsAndActFromTheNextCell) {
  // 4000 is setting 0: F3 changes nothing. 100 is setting 78: F4 goes once
  // to 50 words a minute (a 0.2 s dwell) and no further.
  {
    DotWatchingMachine m;
    start_dot(m, "1", "4000");
    m.press(keys::f3, 20 * ms_us).press(keys::esc, 20 * ms_us);
    TrainerRun run(m);
    run.run();
    for (const auto v : dwells(m.watcher.moves)) ASSERT_EQ(v, 2500);
  }
  {
    DotWatchingMachine m;
    start_dot(m, "1", "100");
    m.press(keys::f4, 150 * ms_us).press(keys::f4, 10 * ms_us);
    TrainerRun run(m);
    EXPECT_EQ(run.run(), RunEnd::script_ended);
    const auto d = dwells(m.watcher.moves);
    // Cell 2 began at 0.1 s at 100 words a minute; F4 came during it at
    // 0.15 s, so cell 3 and every later one hold the dot 0.2 s.
    ASSERT_GE(d.size(), 3u);
    EXPECT_EQ(d[0], 100'000);
    for (std::size_t i = 1; i < d.size(); ++i) ASSERT_EQ(d[i], 200'000) << i;
    EXPECT_EQ(run.at(23, 33, 4), " 50 ");
  }
}

// The figure shows the speed the dot moves at: the typed one rounded to
// the nearest 50, as the window reading's start speed is.
TEST(EyeExercise, ATypedSpeedShowsThePaceAndF3F4StepFromIt) {
  const struct {
    const char* typed;
    std::string key;
    const char* figure;
  } cases[] = {{"1234", "", "SPEED: 1250 Words"},
               {"1234", keys::f3, "SPEED: 1300 Words"},
               {"1234", keys::f4, "SPEED: 1200 Words"},
               {"101", "", "SPEED: 100  Words"},
               {"125", "", "SPEED: 150  Words"}};
  for (const auto& c : cases) {
    DotWatchingMachine m;
    start_dot(m, "3", c.typed);
    if (!c.key.empty()) m.press(c.key, 30 * ms_us);
    m.press(keys::esc, 30 * ms_us);
    m.watcher.watching = false;
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(run.at(23, 27, 17), c.figure) << c.key;
  }
}

TEST(EyeExercise, EnterRepeatsAtThePaceLastSet) {
  DotWatchingMachine m;
  start_dot(m, "3", "2000");
  // Two F3 during the first run: 2100 words a minute from then on.
  m.press(keys::f3, 100 * ms_us).press(keys::f3, 100 * ms_us);
  m.press(keys::enter, 5000 * ms_us);  // after the run: again
  TrainerRun run(m);
  run.run();
  const auto& moves = m.watcher.moves;
  ASSERT_EQ(moves.size(), 522u * 2);
  // 521 dwells of 60 / (6 x 2100) s from the second run's first cell.
  EXPECT_NEAR(static_cast<double>(moves.back().at_us - moves[522].at_us), 521 * (10'000'000 / 2100), 2500);
  EXPECT_EQ(run.at(23, 27, 17), "SPEED: 2100 Words");
}

TEST(EyeExercise, TheNarrowUnderlineLeavesTheEvenRowsAndTheEdgesAlone) {
  DotWatchingMachine m;
  start_dot(m, "3", "4000");
  TrainerRun run(m);
  run.run();
  const auto& moves = m.watcher.moves;
  ASSERT_EQ(moves.size(), 522u);
  std::set<std::pair<int, int>> cells;
  for (const auto& mv : moves) {
    EXPECT_EQ(mv.cell.row % 2, 1) << mv.cell.row;
    EXPECT_GE(mv.cell.col, 12);
    EXPECT_LE(mv.cell.col, 69);
    cells.insert({mv.cell.row, mv.cell.col});
  }
  EXPECT_EQ(cells.size(), 522u);
  EXPECT_EQ(moves.front().cell, (ScreenCell{5, 12}));
  EXPECT_EQ(moves.back().cell, (ScreenCell{21, 69}));
}

TEST(EyeExercise, EscAndYOnALeftToRightRowOfTheSMovementEndsTheExercise) {
  DotWatchingMachine m;
  start_dot(m, "2", "4000");
  m.press(keys::esc, 100 * ms_us);  // at cell 41 of row 5
  std::vector<std::string> question;
  keep_shown_as_taken(m, question, {"Y"}, 2, 3, 38);
  m.press("Y");
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(question, std::vector<std::string>{"DO YOU WANT TO END THIS EXERCISE?(Y/N)"});
  const auto& moves = m.watcher.moves;
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().cell.row, 5);
  EXPECT_EQ(run.at(5, 2, 78), std::string(78, ' '));
  EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION");  // the menu bar again
}

TEST(EyeExercise, F5HoldsTheDotAndDiscardsEscUntilF5) {
  DotWatchingMachine m;
  start_dot(m, "1", "2000");
  // F5 during cell 21 (at 0.1 s), Esc while paused, F5 after a second.
  m.press(keys::f5, 101 * ms_us).press(keys::esc, 500 * ms_us).press(keys::f5, 500 * ms_us);
  m.press(keys::esc, 100 * ms_us);
  TrainerRun run(m);
  run.run();
  const auto& moves = m.watcher.moves;
  // The dot stood on cell 21 for its 5 ms and the second's pause; every
  // other cell for 5 ms; the run went on after the pause until the last Esc.
  ASSERT_GT(moves.size(), 40u);
  expect_one_held_second_on_cell_21(moves);
}

// Esc holds the dot as F5 does and asks whether to end the exercise; N
// goes on from the cell where the dot stood, the question's time its only
// longer dwell.
TEST(EyeExercise, EscAndNHoldsTheDotAndGoesOn) {
  DotWatchingMachine m;
  start_dot(m, "1", "2000");
  m.press(keys::esc, 101 * ms_us).press("n", second_us).press(keys::esc, 100 * ms_us);
  std::vector<std::string> question;
  keep_shown_as_taken(m, question, {"n"}, 2, 3, 38);
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(question, std::vector<std::string>{"DO YOU WANT TO END THIS EXERCISE?(Y/N)"});
  const auto& moves = m.watcher.moves;
  ASSERT_GT(moves.size(), 40u);
  expect_one_held_second_on_cell_21(moves);
}

// A speed outside 100-4000 brings the question back with its reason on row
// 24, until the next key.
TEST(EyeExercise, ARefusedSpeedSaysWhy) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 2, 4);
  m.type("1").type("50").enter();
  std::vector<std::string> row_24;
  keep_shown_as_taken(m, row_24, {"2", "5"}, 24, 3, 29);
  m.type("25").enter();
  TrainerRun run(m);
  run.run();
  // The last two: the first two keys of the second answer.
  ASSERT_GE(row_24.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(row_24.end() - 2, row_24.end()),
            (std::vector<std::string>{"TYPE A SPEED FROM 100 TO 4000", std::string(29, ' ')}));
  EXPECT_EQ(run.at(2, 3, 51), "ENTER A READING SPEED FOR THE MOVING DOT?(100-4000)");
}

TEST(EyeExercise, PausedItShowsContinue) {
  FakeMachine m;
  start_dot(m, "1", "2000");
  m.press(keys::f5, 100 * ms_us);
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(25, 3, 13), "<F5> CONTINUE");
}

TEST(EyeExercise, TheFormChoiceAndTheSpeedPrompt) {
  FakeMachine m;
  hand_over_jo_smith(m);
  choose(m, 2, 4);
  m.type("4");
  TrainerRun first(m);
  first.run();
  EXPECT_EQ(first.at(8, 30, 12), "1) UNDERLINE");
  EXPECT_EQ(first.at(10, 30, 15), "2) \"S\" MOVEMENT");
  EXPECT_EQ(first.at(12, 30, 19), "3) NARROW UNDERLINE");
  EXPECT_EQ(first.at(2, 3, 45), "CHOOSE ONE OF THE EXERCISES SHOWN BELOW?(1-3)");
  EXPECT_EQ(first.at(25, 3, 10), "<Esc> MENU");

  FakeMachine m2;
  hand_over_jo_smith(m2);
  choose(m2, 2, 4);
  m2.type("3").type("99").enter().type("4001").enter();
  TrainerRun second(m2);
  second.run();
  EXPECT_EQ(second.at(8, 2, 78), std::string(78, ' '));
  EXPECT_EQ(second.at(12, 2, 78), std::string(78, ' '));
  EXPECT_EQ(second.at(5, 12, 1), "\u2588");  // the start marker
  EXPECT_EQ(second.at(2, 3, 51), "ENTER A READING SPEED FOR THE MOVING DOT?(100-4000)");
  EXPECT_EQ(second.at(2, 56, 4), "    ");  // asked again, empty
  EXPECT_EQ(second.at(25, 3, 48), "<Esc> MENU  <F3> FASTER  <F4> SLOWER  <F5> PAUSE");
}

TEST(EyeExercise, EscLeavesAtEveryStep) {
  const struct {
    const char* where;
    std::vector<std::string> keys;
  } cases[] = {
      {"the form choice", {keys::esc}},
      {"the speed prompt", {"1", keys::esc}},
      {"the start prompt", {"1", "4", "0", "0", "0", keys::enter, keys::esc}},
      {"after a run", {"3", "4", "0", "0", "0", keys::enter, keys::enter, keys::esc}},
  };
  for (const auto& c : cases) {
    FakeMachine m;
    hand_over_jo_smith(m);
    choose(m, 2, 4);
    for (std::size_t i = 0; i < c.keys.size(); ++i) m.press(c.keys[i], i + 1 == c.keys.size() ? 3000 * ms_us : 25'000);
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(run.at(25, 3, 38), "<Enter> ENTER PULL-DOWN MENU SELECTION") << c.where;
  }
}

TEST(EyeExercise, F1AfterARunAsksANewSpeedFromTheStartMarker) {
  DotWatchingMachine m;
  start_dot(m, "3", "4000");
  m.press(keys::f1, 3000 * ms_us).type("100").enter().enter();
  m.press(keys::esc, 250 * ms_us);
  TrainerRun run(m);
  run.run();
  const auto& moves = m.watcher.moves;
  // The first run, then the start marker again, then the slow run to Esc.
  ASSERT_GT(moves.size(), 523u);
  EXPECT_EQ(moves[522].cell, (ScreenCell{5, 12}));
  EXPECT_EQ(moves[524].at_us - moves[523].at_us, 100'000);  // 100 words a minute
}

}  // namespace
}  // namespace kestrave
