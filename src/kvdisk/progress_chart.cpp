// The chart's layout: the axes, the results' places, the goal lines, the
// kinds' trends and, last, the goals' labels.
#include "kvdisk/progress_chart.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "kvdisk/chart_series.hpp"
#include "kvdisk/progress_summary.hpp"

namespace kestrave::kvdisk {

namespace {

// The goal date is drawn when it lies at most this many days after the last result.
constexpr int goal_date_reach = 366;

std::size_t kind_series(char kind) {
  for (std::size_t i = 0; i < exercise_kinds.size(); ++i)
    if (exercise_kinds[i].letter == kind) return i;
  return 0;
}

// Days to the date axis: the first result's day is 0, inside the margin.
class DateAxis {
 public:
  DateAxis(DayNumber from, DayNumber to) : from_(from), to_(to) {}
  double x(double day) const {
    const double left = speed_box.left + chart_margin, right = speed_box.right - chart_margin;
    return left + (day - from_) / (to_ - from_) * (right - left);
  }
  DayNumber from() const { return from_; }
  DayNumber to() const { return to_; }

 private:
  DayNumber from_, to_;
};

double value_y(const ChartBox& box, double value, double top_value) {
  const double bottom = box.bottom - chart_margin, top = box.top + chart_margin;
  return bottom - value / top_value * (bottom - top);
}

// The trend of a kind from its last day to the goal date, cut to the part
// between 0 and the top of the speed axis; nothing when none of it is.
std::optional<ChartTrend> trend_to(const TrendLine& line, DayNumber goal_day, const DateAxis& axis, double top_speed) {
  const double from_day = line.last_day, to_day = goal_day;
  if (to_day <= from_day) return std::nullopt;
  const auto value = [&](double day) { return line.at_last + line.per_day * (day - line.last_day); };
  // The days between which the line is on the axis.
  double first = from_day, last = to_day;
  if (line.per_day != 0) {
    const double at_zero = line.last_day - line.at_last / line.per_day;
    const double at_top = line.last_day + (top_speed - line.at_last) / line.per_day;
    first = std::max(first, std::min(at_zero, at_top));
    last = std::min(last, std::max(at_zero, at_top));
  } else if (line.at_last < 0 || line.at_last > top_speed) {
    return std::nullopt;
  }
  if (last <= first) return std::nullopt;
  ChartTrend trend;
  trend.from = {axis.x(first + 0.5), value_y(speed_box, std::clamp(value(first), 0.0, top_speed), top_speed)};
  trend.to = {axis.x(last + 0.5), value_y(speed_box, std::clamp(value(last), 0.0, top_speed), top_speed)};
  return trend;
}

// The top of the speed axis and its step: 1, 2 or 5 times a power of ten,
// at most 8 steps, with room above the highest figure for its marker.
std::pair<double, double> speed_scale(double highest) {
  // The floor of 10 keeps an axis of some height when the speeds and the goal are all 0.
  highest = std::max(highest * 1.08, 10.0);
  for (double power = 1;; power *= 10)
    for (const double unit : {1.0, 2.0, 5.0}) {
      // The first step that needs at most 8 intervals wins. For a highest speed of 400 the room
      // makes it 432: step 50 would need 9 intervals, so step 100 is taken, with the top at 500.
      const double step = unit * power;
      const double top = std::ceil(highest / step) * step;
      if (top / step <= 8) return {top, step};
    }
}

std::string whole(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

std::vector<ChartTick> date_ticks(const DateAxis& axis) {
  using namespace std::chrono;
  const int span = axis.to() - axis.from();
  std::vector<ChartTick> ticks;
  // Whole days first, then months.
  for (const int step : {1, 2, 7, 14}) {
    // Whole division, so a step is taken if it gives at most 9 ticks. A span of 30 days fails at 1
    // and 2 (30 and 15) and passes at 7 (4), giving five weekly ticks. From 126 days on, 14 fails
    // too and months are used.
    if (span / step > 8) continue;
    for (DayNumber day = axis.from(); day <= axis.to(); day += step) ticks.push_back({axis.x(day), iso_day(day)});
    return ticks;
  }
  const year_month_day first{sys_days{days{axis.from()}}};
  for (const int step : {1, 2, 3, 6, 12, 24, 60, 120, 240, 600, 1200}) {
    // A month is reckoned as 30 days here. A span of 400 days gives 13 for one month and 6 for
    // two, so every second month is marked. The last step is taken whatever the span, so the
    // search ends with one.
    if (span / (step * 30) > 7 && step < 1200) continue;
    // The first of a month at or after the first day, on a multiple of the step.
    year_month month = first.year() / first.month();
    // The first day's own month began before the axis, so its tick would fall left of the panel.
    if (first.day() != std::chrono::day{1}) month += months{1};
    // Steps up to 12 count from January: 3 gives January, April, July and October. Longer steps
    // need January of a year divisible by the step in years, so 24 gives even years. Ticks thus
    // fall on round dates wherever the results begin.
    while ((static_cast<int>(static_cast<unsigned>(month.month())) - 1) % std::min(step, 12) != 0 ||
           (step > 12 && static_cast<int>(month.year()) % (step / 12) != 0))
      month += months{1};
    for (;; month += months{step}) {
      const auto day = static_cast<DayNumber>(sys_days{month / 1}.time_since_epoch().count());
      if (day > axis.to()) break;
      const std::string iso = iso_day(day);
      ticks.push_back({axis.x(day), step >= 12 ? iso.substr(0, 4) : iso.substr(0, 7)});
    }
    return ticks;
  }
  return ticks;
}

// Text a font can show: the student's name comes from the disk (in UTF-8
// already; control characters become "?").
std::string printable(const std::string& text) {
  std::string out;
  // Without the cast, the bytes of a multi-byte UTF-8 character would be negative where char is
  // signed, compare below the blank and turn into "?".
  for (const char c : text) out += static_cast<unsigned char>(c) >= ' ' && c != '\x7f' ? c : '?';
  return out;
}

}  // namespace

ChartLayout lay_out_chart(const StudentResults& results) {
  ChartLayout layout;
  const std::string name = printable(results.name);
  if (results.results.empty()) {
    layout.title = "Reading progress of " + name;
    layout.message = "No results are stored yet: each exercise stored in the trainer adds to this chart.";
    return layout;
  }
  layout.speed_panel = speed_box;
  layout.comprehension_panel = comprehension_box;

  DayNumber first = results.results.front().day, last = first;
  double highest = results.goal_speed;
  std::map<DayNumber, int> on_day;
  for (const StoredResult& r : results.results) {
    first = std::min(first, r.day);
    last = std::max(last, r.day);
    highest = std::max(highest, r.speed);
    ++on_day[r.day];
  }
  layout.title = "Reading progress of " + name + ", " + iso_day(first) + " to " + iso_day(last);
  // A goal date far beyond the results (a year typed wrong) would squeeze
  // them to one side: it is then only named with the goal speed.
  const bool goal_date_shown =
      results.goal_day && *results.goal_day >= first && *results.goal_day <= last + goal_date_reach;
  const DateAxis axis(first, std::max(last, goal_date_shown ? *results.goal_day : last) + 1);
  const auto [top_speed, speed_step] = speed_scale(highest);

  layout.date_ticks = date_ticks(axis);
  for (double v = 0; v <= top_speed; v += speed_step)
    layout.speed_ticks.push_back({value_y(speed_box, v, top_speed), whole(v)});
  for (int v = 0; v <= 100; v += 20)
    layout.comprehension_ticks.push_back({value_y(comprehension_box, v, 100), std::to_string(v)});

  std::array<ChartSeries, series_count> series;
  for (std::size_t i = 0; i < series_count; ++i) {
    series[i].label = series_label(i);
    series[i].style = static_cast<int>(i);
    series[i].panel = i >= quiz_series ? ChartPanel::comprehension : ChartPanel::speed;
  }
  std::map<DayNumber, int> placed;
  for (const StoredResult& r : results.results) {
    const double x = axis.x(r.day + (placed[r.day]++ + 0.5) / on_day[r.day]);
    series[kind_series(r.kind)].points.push_back({x, value_y(speed_box, r.speed, top_speed)});
    if (is_reading(r.kind))
      series[effective_series].points.push_back({x, value_y(speed_box, r.effective(), top_speed)});
    series[r.self_rated ? self_rating_series : quiz_series].points.push_back(
        {x, value_y(comprehension_box, r.comprehension, 100)});
  }
  for (auto& s : series)
    if (!s.points.empty()) layout.series.push_back(std::move(s));

  if (results.goal_speed > 0)
    layout.goal_speed.push_back(
        {value_y(speed_box, results.goal_speed, top_speed),
         "Goal " + whole(results.goal_speed) + " wpm" + (results.goal_day ? " by " + iso_day(*results.goal_day) : ""),
         {}});
  if (results.goal_comprehension > 0)
    layout.goal_comprehension.push_back({value_y(comprehension_box, std::min(results.goal_comprehension, 100.0), 100),
                                         "Goal " + whole(results.goal_comprehension) + " %",
                                         {}});
  if (goal_date_shown)
    layout.goal_date.push_back({axis.x(*results.goal_day + 0.5), "Goal date " + iso_day(*results.goal_day), {}});

  // Where each kind is heading: its trend on to the goal date.
  if (goal_date_shown)
    for (const KindSummary& kind : summarise(results)) {
      if (!kind.line) continue;
      auto trend = trend_to(*kind.line, *results.goal_day, axis, top_speed);
      if (!trend) continue;
      const std::size_t i = kind_series(kind.kind);
      trend->label = series_label(i);
      trend->style = static_cast<int>(i);
      layout.trends.push_back(*trend);
    }
  place_goal_labels(layout);
  return layout;
}

}  // namespace kestrave::kvdisk
