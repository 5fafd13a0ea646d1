// A student's stored results in figures: for each exercise kind the first,
// the latest and the best speed and comprehension, the number of results,
// the trend of the speed over the last weeks, and the day that trend would
// reach the goal speed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kvdisk/progress_results.hpp"

namespace kestrave::kvdisk {

// The trend is a least-squares line through the kind's results of its
// last this many weeks (counted back from its latest result).
inline constexpr int trend_weeks = 8;

struct KindSummary {
  char kind = 'C';
  const char* name = "";
  int results = 0;
  DayNumber first_day = 0, latest_day = 0;
  double first_speed = 0, first_comprehension = 0;
  double latest_speed = 0, latest_comprehension = 0;
  double best_speed = 0, best_comprehension = 0;
  // Words per minute a week; none without results on two days of the weeks.
  std::optional<double> trend;
  // The first day on which the line is at the goal speed or above: only
  // where the trend rises and a goal speed is set (it may lie in the past).
  std::optional<DayNumber> goal_day;
};

// The kinds that have results, in the chart's order.
std::vector<KindSummary> summarise(const StudentResults& results);

std::string summary_text(const StudentResults& results, const std::vector<KindSummary>& kinds);
// One JSON line per kind, as the export writes its rows.
std::string summary_json(const std::vector<KindSummary>& kinds);

}  // namespace kestrave::kvdisk
