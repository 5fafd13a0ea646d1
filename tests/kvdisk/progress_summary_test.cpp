// The summary's figures for results whose trend is known: a straight rise
// of 20 words per minute a week, which meets the goal on a day worked out
// by hand, an old result outside the trend's weeks, a kind with one result
// and a falling one, both already past the goal; a kind that was at its
// goal from its first result, and a line fitted above the goal before the
// results reach it.
#include "kvdisk/progress_summary.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results_of_each_kind.hpp"

namespace kestrave::kvdisk {
namespace {

StudentResults rising_course() {
  StudentResults r;
  r.name = "JO SMITH";
  r.goal_speed = 300;
  r.goal_comprehension = 80;
  r.goal_day = day_number(1985, 9, 30);
  const auto day = [](int month, int d) { return day_number(1985, month, d); };
  r.results = {
      // Three months before the others: first and fastest, but outside the 8 weeks.
      {1, day(4, 1), 'C', 290, 60, false}, {2, day(7, 1), 'C', 200, 70, false},  {3, day(7, 2), 'D', 350, 80, true},
      {4, day(7, 8), 'C', 220, 90, false}, {5, day(7, 9), 'U', 400, 70, true},   {6, day(7, 15), 'C', 240, 80, false},
      {7, day(7, 16), 'U', 380, 75, true}, {8, day(7, 22), 'C', 260, 80, false},
  };
  return r;
}

TEST(ProgressSummary, AStraightRiseOfTwentyAWeekMeetsTheGoalOnItsDay) {
  const auto kinds = summarise(rising_course());
  ASSERT_EQ(kinds.size(), 3u);
  const KindSummary& c = kinds[0];
  EXPECT_EQ(c.kind, 'C');
  EXPECT_EQ(c.results, 5);
  EXPECT_EQ(iso_day(c.first_day), "1985-04-01");
  EXPECT_EQ(c.first_speed, 290);
  EXPECT_EQ(c.first_comprehension, 60);
  EXPECT_EQ(iso_day(c.latest_day), "1985-07-22");
  EXPECT_EQ(c.latest_speed, 260);
  EXPECT_EQ(c.latest_comprehension, 80);
  EXPECT_EQ(c.best_speed, 290);
  EXPECT_EQ(c.best_speed_comprehension, 60) << "the fastest result's own comprehension";
  EXPECT_EQ(c.best_comprehension, 90);
  ASSERT_TRUE(c.trend);
  EXPECT_NEAR(*c.trend, 20, 1e-9);
  // 260 on 07/22, 40 more at 20 a week: two weeks later.
  ASSERT_TRUE(c.goal_day);
  EXPECT_EQ(iso_day(*c.goal_day), "1985-08-05");
  EXPECT_FALSE(c.reached_day);

  EXPECT_EQ(kinds[1].kind, 'D');
  EXPECT_FALSE(kinds[1].trend) << "one result has no trend";
  EXPECT_FALSE(kinds[1].goal_day);
  ASSERT_TRUE(kinds[1].reached_day);
  EXPECT_EQ(iso_day(*kinds[1].reached_day), "1985-07-02");
  EXPECT_EQ(kinds[2].kind, 'U');
  ASSERT_TRUE(kinds[2].trend);
  EXPECT_NEAR(*kinds[2].trend, -20, 1e-9);
  EXPECT_FALSE(kinds[2].goal_day) << "a falling trend reaches no goal";
  ASSERT_TRUE(kinds[2].reached_day);
  EXPECT_EQ(iso_day(*kinds[2].reached_day), "1985-07-09");
}

// A push down drill above the goal from its first result, rising: its line
// meets the goal before the results began, yet the summary gives the day
// of the first result as the day it reached the goal, and no day to come.
// A line fitted above the goal at the latest result that no result has
// met gives the day after that result, never one before it.
TEST(ProgressSummary, AKindPastItsGoalSaysWhenItReachedItAndNoProjectionLiesBeforeTheLatestResult) {
  StudentResults r;
  r.name = "JO SMITH";
  r.goal_speed = 600;
  const auto day = [](int month, int d) { return day_number(2026, month, d); };
  r.results = {
      {1, day(3, 2), 'D', 640, 75, true},  {2, day(3, 4), 'D', 660, 75, true},  {3, day(3, 9), 'D', 700, 80, true},
      {4, day(3, 2), 'C', 100, 80, false}, {5, day(3, 3), 'C', 590, 80, false}, {6, day(3, 4), 'C', 580, 80, false},
  };
  const auto kinds = summarise(r);
  ASSERT_EQ(kinds.size(), 2u);
  const KindSummary& drill = kinds[1];
  ASSERT_TRUE(drill.reached_day);
  EXPECT_EQ(iso_day(*drill.reached_day), "2026-03-02");
  EXPECT_FALSE(drill.goal_day) << iso_day(drill.goal_day.value_or(0));
  // 100, 590, 580: a line of 240 a day through 423.3 on 03/03, so 663.3 on
  // 03/04, above the goal no result has met.
  const KindSummary& reading = kinds[0];
  EXPECT_FALSE(reading.reached_day);
  ASSERT_TRUE(reading.goal_day);
  EXPECT_EQ(iso_day(*reading.goal_day), "2026-03-05");
  const std::string text = summary_text(r, kinds);
  EXPECT_NE(text.find("push down drill          3       640   75       700   80       700   80     80       +59.2  "
                      "reached 2026-03-02\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("+1680.0  expected 2026-03-05\n"), std::string::npos) << text;
}

// Every kind by its letter and its name, in the kinds' order whatever
// the order of the results.
TEST(ProgressSummary, EveryKindByItsLetterAndName) {
  const StudentResults r = testing::results_of_each_kind();
  std::vector<std::string> kinds;
  for (const KindSummary& k : summarise(r)) kinds.push_back(std::string(1, k.kind) + " " + k.name);
  EXPECT_EQ(kinds, (std::vector<std::string>{"C on-screen reading", "M manual reading", "O other reading",
                                             "D push down drill", "U push up drill", "P power drill"}));
}

TEST(ProgressSummary, NoGoalSpeedNoDay) {
  StudentResults r = rising_course();
  // Kind C still rises by 20 a week here, so the missing day can only come from the goal speed of
  // 0, which stands for no goal.
  r.goal_speed = 0;
  EXPECT_FALSE(summarise(r)[0].goal_day);
}

TEST(ProgressSummary, PrintsATableAndJsonLines) {
  const StudentResults r = rising_course();
  const auto kinds = summarise(r);
  EXPECT_EQ(
      summary_text(r, kinds),
      "Progress of JO SMITH: 8 results, 1985-04-01 to 1985-07-22\n"
      "Goal: 300 words per minute, 80 % comprehension, by 1985-09-30\n"
      "\n"
      "kind               results          first         latest        fastest   best       trend  goal speed\n"
      "                               wpm      %     wpm      %     wpm      %      %    wpm/week\n"
      "on-screen reading        5       290   60       260   80       290   60     90       +20.0  expected "
      "1985-08-05\n"
      "push down drill          1       350   80       350   80       350   80     80           -  reached 1985-07-02\n"
      "push up drill            2       400   70       380   75       400   70     75       -20.0  reached 1985-07-09\n"
      "\n"
      "First, latest and fastest are one result each, its speed and its comprehension; best is the best\n"
      "comprehension of any result. The trend is a straight line through each kind's results of its last 8 weeks.\n");
  const std::string json = summary_json(kinds);
  EXPECT_TRUE(json.starts_with(
      "{\"kind\":\"C\",\"name\":\"on-screen reading\",\"results\":5,\"first_date\":\"1985-04-01\",\"first_speed\":290,"
      "\"first_comprehension\":60,\"latest_date\":\"1985-07-22\",\"latest_speed\":260,\"latest_comprehension\":80,"
      "\"best_speed\":290,\"best_speed_comprehension\":60,\"best_comprehension\":90,\"trend\":20.0,"
      "\"goal_reached_date\":null,\"goal_date\":\"1985-08-05\"}\n"))
      << json;
  EXPECT_NE(json.find("\"kind\":\"D\",\"name\":\"push down drill\",\"results\":1,"), std::string::npos);
  EXPECT_NE(json.find("\"trend\":null,\"goal_reached_date\":\"1985-07-02\",\"goal_date\":null}\n"), std::string::npos);
  EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 3);

  StudentResults none;
  none.name = "ANN";
  EXPECT_EQ(summary_text(none, {}), "Progress of ANN: no results stored yet\n");
  EXPECT_EQ(summary_json({}), "");
}

}  // namespace
}  // namespace kestrave::kvdisk
