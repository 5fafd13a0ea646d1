// The summary's figures for results whose trend is known: a straight rise
// of 20 words per minute a week, which meets the goal on a day worked out
// by hand, an old result outside the trend's weeks, a kind with one result
// and a falling one.
#include "kvdisk/progress_summary.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kestrave::kvdisk {
namespace {

// Kind C holds five results, of which the four from July rise by exactly 20 a week: 200, 220, 240,
// 260. Kind U falls by 20 between its two results, and D has a single one. The tests below depend
// on these figures, so a changed result also changes the expected tables and dates.
StudentResults rising_course() {
  StudentResults r;
  r.name = "JO SMITH";
  r.goal_speed = 300;
  r.goal_comprehension = 80;
  // This is the day the goal is set for. It is a different thing from the goal_day of a
  // KindSummary, which is worked out from the trend.
  r.goal_day = day_number(1985, 9, 30);
  const auto day = [](int month, int d) { return day_number(1985, month, d); };
  r.results = {
      // Three months before the others: first and best, but outside the 8 weeks.
      {1, day(4, 1), 'C', 500, 60, false}, {2, day(7, 1), 'C', 200, 70, false},  {3, day(7, 2), 'D', 350, 80, true},
      {4, day(7, 8), 'C', 220, 90, false}, {5, day(7, 9), 'U', 400, 70, true},   {6, day(7, 15), 'C', 240, 80, false},
      {7, day(7, 16), 'U', 380, 75, true}, {8, day(7, 22), 'C', 260, 80, false},
  };
  return r;
}

TEST(ProgressSummary, AStraightRiseOfTwentyAWeekMeetsTheGoalOnItsDay) {
  const auto kinds = summarise(rising_course());
  // The checks below index kinds 0 to 2, so a wrong size has to stop the test here.
  ASSERT_EQ(kinds.size(), 3u);
  const KindSummary& c = kinds[0];
  EXPECT_EQ(c.kind, 'C');
  EXPECT_EQ(c.results, 5);
  EXPECT_EQ(iso_day(c.first_day), "1985-04-01");
  EXPECT_EQ(c.first_speed, 500);
  EXPECT_EQ(c.first_comprehension, 60);
  EXPECT_EQ(iso_day(c.latest_day), "1985-07-22");
  EXPECT_EQ(c.latest_speed, 260);
  EXPECT_EQ(c.latest_comprehension, 80);
  // The two bests are taken separately and need not come from one result: 500 is the speed of
  // result 1, and 90 is the comprehension of result 4.
  EXPECT_EQ(c.best_speed, 500);
  EXPECT_EQ(c.best_comprehension, 90);
  // The trend is optional and is dereferenced on the next line, hence ASSERT. The result of 500 on
  // 04/01 lies 16 weeks before the latest one; counted in, it would pull the slope away from 20.
  ASSERT_TRUE(c.trend);
  EXPECT_NEAR(*c.trend, 20, 1e-9);
  // 260 on 07/22, 40 more at 20 a week: two weeks later.
  ASSERT_TRUE(c.goal_day);
  EXPECT_EQ(iso_day(*c.goal_day), "1985-08-05");

  EXPECT_EQ(kinds[1].kind, 'D');
  EXPECT_FALSE(kinds[1].trend) << "one result has no trend";
  EXPECT_FALSE(kinds[1].goal_day);
  EXPECT_EQ(kinds[2].kind, 'U');
  ASSERT_TRUE(kinds[2].trend);
  EXPECT_NEAR(*kinds[2].trend, -20, 1e-9);
  EXPECT_FALSE(kinds[2].goal_day) << "a falling trend reaches no goal";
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
  // The whole text is compared, so column widths, signs and the dash for an absent value are all
  // fixed here.
  EXPECT_EQ(summary_text(r, kinds),
            "Progress of JO SMITH: 8 results, 1985-04-01 to 1985-07-22\n"
            "Goal: 300 words per minute, 80 % comprehension, by 1985-09-30\n"
            "\n"
            "kind               results          first         latest           best       trend  at the goal\n"
            "                               wpm      %     wpm      %     wpm      %    wpm/week  speed on\n"
            "on-screen reading        5       500   60       260   80       500   90       +20.0  1985-08-05\n"
            "push down drill          1       350   80       350   80       350   80           -  -\n"
            "push up drill            2       400   70       380   75       400   75       -20.0  -\n"
            "\n"
            "The trend is a straight line through each kind's results of its last 8 weeks.\n");
  const std::string json = summary_json(kinds);
  EXPECT_TRUE(json.starts_with(
      "{\"kind\":\"C\",\"name\":\"on-screen reading\",\"results\":5,\"first_date\":\"1985-04-01\",\"first_speed\":500,"
      "\"first_comprehension\":60,\"latest_date\":\"1985-07-22\",\"latest_speed\":260,\"latest_comprehension\":80,"
      "\"best_speed\":500,\"best_comprehension\":90,\"trend\":20.0,\"goal_date\":\"1985-08-05\"}\n"))
      << json;
  EXPECT_NE(json.find("\"kind\":\"D\",\"name\":\"push down drill\",\"results\":1,"), std::string::npos);
  // Only kind D can match this: U also has no goal date, but its trend is a number.
  EXPECT_NE(json.find("\"trend\":null,\"goal_date\":null}\n"), std::string::npos);
  EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 3);

  StudentResults none;
  none.name = "ANN";
  // Without results there is neither a goal line nor a table, just this one line.
  EXPECT_EQ(summary_text(none, {}), "Progress of ANN: no results stored yet\n");
  EXPECT_EQ(summary_json({}), "");
}

}  // namespace
}  // namespace kestrave::kvdisk
