// A student's stored results in figures: for each exercise kind the first,
// the latest and the fastest result (each a speed and its comprehension),
// the best comprehension, the number of results, the trend of the speed
// over the last weeks, and the day the kind first reached the goal speed
// or the day its trend would reach it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kvdisk/progress_results.hpp"

namespace kestrave::kvdisk {

// The trend is a least-squares line through the kind's results of its
// last this many weeks (counted back from its latest result).
inline constexpr int trend_weeks = 8;

// The trend's straight line: words per minute a day, and its value on the
// day of the kind's last result.
struct TrendLine {
  double per_day = 0;
  double at_last = 0;
  DayNumber last_day = 0;
};

struct KindSummary {
  char kind = 'C';
  const char* name = "";
  int results = 0;
  DayNumber first_day = 0, latest_day = 0;
  double first_speed = 0, first_comprehension = 0;
  double latest_speed = 0, latest_comprehension = 0;
  // The fastest result's speed and that result's comprehension (of the
  // fastest, the best understood); the best comprehension of any result,
  // which may be another one's.
  double best_speed = 0, best_speed_comprehension = 0;
  double best_comprehension = 0;
  // Words per minute a week; none without results on two days of the weeks.
  std::optional<double> trend;
  std::optional<TrendLine> line;  // the trend's line, which the chart draws on
  // The day of the kind's first result at the goal speed or above.
  std::optional<DayNumber> reached_day;
  // Only while the goal speed is not reached, where the trend rises and a
  // goal speed is set: the first day on which the line is at the goal
  // speed, and never before the day after the latest result (a line
  // already above the goal there has still to be met by a result).
  std::optional<DayNumber> goal_day;
};

// The kinds that have results, in the chart's order.
std::vector<KindSummary> summarise(const StudentResults& results);

std::string summary_text(const StudentResults& results, const std::vector<KindSummary>& kinds);
// One JSON line per kind, as the export writes its rows.
std::string summary_json(const std::vector<KindSummary>& kinds);

}  // namespace kestrave::kvdisk
