/*
 * Works out a student's figures for each exercise kind and prints them as a text table or as JSON
 * lines. summarise gathers a kind's results in record order and takes the best ones in a single
 * pass; trend_line then fits a line to the recent ones, from which the expected goal day follows.
 * The two writers only format what summarise returns, so a new figure has to be worked out there
 * and added to both.
 */
#include "kvdisk/progress_summary.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "disks/disk_check.hpp"

namespace kestrave::kvdisk {

namespace {

// The format must take exactly one double; without one the value is rounded to a whole number.
std::string figure(double value, const char* format = "%.0f") {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The least-squares line of the kind's last weeks: its slope in words per
// minute a day and its value on the latest day, or nothing when the
// results lie on one day only.
struct Line {
  double per_day;
  double at_latest;
};

// Days are counted from the latest, so x is 0 there and the line's value on that day is its
// intercept. With 200 on day 90 and 220 on day 100, x is -10 and 0, the means are -5 and 210, the
// slope is 100 / 50 = 2, and at_latest is 210 + 2 * 5 = 220.
std::optional<Line> trend_line(const std::vector<const StoredResult*>& of_kind, DayNumber latest) {
  // Eight weeks are 56 days with both ends counted: for latest day 100 the window starts on day
  // 45.
  const DayNumber from = latest - trend_weeks * 7 + 1;
  double n = 0, sum_x = 0, sum_y = 0;
  for (const StoredResult* r : of_kind)
    if (r->day >= from && r->day <= latest) {
      n += 1;
      sum_x += r->day - latest;
      sum_y += r->speed;
    }
  if (n < 2) return std::nullopt;
  const double mean_x = sum_x / n, mean_y = sum_y / n;
  double sxx = 0, sxy = 0;
  for (const StoredResult* r : of_kind)
    if (r->day >= from && r->day <= latest) {
      const double dx = r->day - latest - mean_x;
      sxx += dx * dx;
      sxy += dx * (r->speed - mean_y);
    }
  // With all results on one day every dx is exactly 0, and the slope would be 0 / 0.
  if (sxx == 0) return std::nullopt;
  const double slope = sxy / sxx;
  return Line{slope, mean_y - slope * mean_x};
}

std::string json_text(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::vector<KindSummary> summarise(const StudentResults& results) {
  std::vector<KindSummary> kinds;
  for (const ExerciseKindRow& kind : exercise_kinds) {
    // Pointers into the caller's results, used only within this round of the loop.
    std::vector<const StoredResult*> of_kind;
    for (const StoredResult& r : results.results)
      if (r.kind == kind.letter) of_kind.push_back(&r);
    if (of_kind.empty()) continue;
    KindSummary s;
    s.kind = kind.letter;
    s.name = kind.name;
    s.results = static_cast<int>(of_kind.size());
    // First and latest go by record order, not by date. last_day below is the greatest day
    // instead, which may belong to an earlier record.
    const StoredResult& first = *of_kind.front();
    const StoredResult& latest = *of_kind.back();
    s.first_day = first.day;
    s.first_speed = first.speed;
    s.first_comprehension = first.comprehension;
    s.latest_day = latest.day;
    s.latest_speed = latest.speed;
    s.latest_comprehension = latest.comprehension;
    s.best_speed = first.speed;
    s.best_speed_comprehension = first.comprehension;
    s.best_comprehension = first.comprehension;
    DayNumber last_day = first.day;
    for (const StoredResult* r : of_kind) {
      // Equal speeds are settled by comprehension: of 300 at 70 and 300 at 85 the second is kept,
      // whichever came first.
      if (r->speed > s.best_speed || (r->speed == s.best_speed && r->comprehension > s.best_speed_comprehension)) {
        s.best_speed = r->speed;
        s.best_speed_comprehension = r->comprehension;
      }
      s.best_comprehension = std::max(s.best_comprehension, r->comprehension);
      last_day = std::max(last_day, r->day);
      // Takes the earliest day, not the earliest record. Without the test for a goal, an unset
      // goal speed of 0 would count as reached by any result.
      if (results.goal_speed > 0 && r->speed >= results.goal_speed && (!s.reached_day || r->day < *s.reached_day))
        s.reached_day = r->day;
    }
    if (const auto line = trend_line(of_kind, last_day)) {
      s.trend = line->per_day * 7;
      s.line = TrendLine{line->per_day, line->at_latest, last_day};
      // A flat or falling line gives no day. With the line at 220 on day 100, rising 2 a day, a
      // goal of 250 is (250 - 220) / 2 = 15 days off, on day 115. The 1e-9 keeps a rounding error
      // just above 15 from making it 16.
      if (line->per_day > 0 && results.goal_speed > 0 && !s.reached_day) {
        // Held to whole days: a line that meets the goal on a day counts that
        // day. A line already at the goal before the latest result was fitted
        // through results below it: the next result may meet it.
        const double days = std::ceil((results.goal_speed - line->at_latest) / line->per_day - 1e-9);
        // An almost flat line can put the goal millions of days away; it then gets no date, which
        // also keeps the cast within an int.
        if (std::abs(days) < 1e6) s.goal_day = last_day + std::max(1, static_cast<DayNumber>(days));
      }
    }
    kinds.push_back(s);
  }
  return kinds;
}

std::string summary_text(const StudentResults& results, const std::vector<KindSummary>& kinds) {
  std::string out = "Progress of " + disk_check::printable(results.name) + ": ";
  // Has to come before front() below, which needs at least one result.
  if (results.results.empty()) return out + "no results stored yet\n";
  // Records need not be in order of date, so the span is searched for.
  DayNumber first = results.results.front().day, last = first;
  for (const StoredResult& r : results.results) {
    first = std::min(first, r.day);
    last = std::max(last, r.day);
  }
  out += std::to_string(results.results.size()) + " results, " + iso_day(first) + " to " + iso_day(last) + "\n";
  out += "Goal: ";
  out += results.goal_speed > 0 ? figure(results.goal_speed) + " words per minute" : "no speed";
  out += results.goal_comprehension > 0 ? ", " + figure(results.goal_comprehension) + " % comprehension" : "";
  out += results.goal_day ? ", by " + iso_day(*results.goal_day) : "";
  out += "\n\n";
  char line[200];
  std::snprintf(line, sizeof line, "%-18s %7s %14s %14s %14s %6s %11s  %s\n", "kind", "results", "first", "latest",
                "fastest", "best", "trend", "goal speed");
  out += line;
  std::snprintf(line, sizeof line, "%-18s %7s %14s %14s %14s %6s %11s\n", "", "", "wpm      %", "wpm      %",
                "wpm      %", "%", "wpm/week");
  out += line;
  for (const KindSummary& k : kinds) {
    // Gives ten characters for usual figures, as wide as the heading "wpm      %", so that both
    // line up when right-aligned in 14.
    const auto pair = [](double speed, double comprehension) {
      char text[40];
      std::snprintf(text, sizeof text, "%5.0f %4.0f", speed, comprehension);
      return std::string(text);
    };
    const std::string goal = k.reached_day ? "reached " + iso_day(*k.reached_day)
                             : k.goal_day  ? "expected " + iso_day(*k.goal_day)
                                           : "-";
    // The temporary strings live until the call ends, so their c_str() pointers are still valid
    // while snprintf reads them.
    std::snprintf(line, sizeof line, "%-18s %7d %14s %14s %14s %6s %11s  %s\n", k.name, k.results,
                  pair(k.first_speed, k.first_comprehension).c_str(),
                  pair(k.latest_speed, k.latest_comprehension).c_str(),
                  pair(k.best_speed, k.best_speed_comprehension).c_str(), figure(k.best_comprehension).c_str(),
                  k.trend ? figure(*k.trend, "%+.1f").c_str() : "-", goal.c_str());
    out += line;
  }
  out +=
      "\nFirst, latest and fastest are one result each, its speed and its comprehension; best is the best\n"
      "comprehension of any result. The trend is a straight line through each kind's results of its last " +
      std::to_string(trend_weeks) + " weeks.\n";
  return out;
}

std::string summary_json(const std::vector<KindSummary>& kinds) {
  std::string out;
  for (const KindSummary& k : kinds) {
    // JSON numbers take no leading plus, so the trend is written with "%.1f" here and "%+.1f" in
    // the table. Figures that are not there become null.
    out += "{\"kind\":" + json_text(std::string(1, k.kind)) + ",\"name\":" + json_text(k.name) +
           ",\"results\":" + std::to_string(k.results) + ",\"first_date\":" + json_text(iso_day(k.first_day)) +
           ",\"first_speed\":" + figure(k.first_speed) + ",\"first_comprehension\":" + figure(k.first_comprehension) +
           ",\"latest_date\":" + json_text(iso_day(k.latest_day)) + ",\"latest_speed\":" + figure(k.latest_speed) +
           ",\"latest_comprehension\":" + figure(k.latest_comprehension) + ",\"best_speed\":" + figure(k.best_speed) +
           ",\"best_speed_comprehension\":" + figure(k.best_speed_comprehension) +
           ",\"best_comprehension\":" + figure(k.best_comprehension) +
           ",\"trend\":" + (k.trend ? figure(*k.trend, "%.1f") : "null") +
           ",\"goal_reached_date\":" + (k.reached_day ? json_text(iso_day(*k.reached_day)) : "null") +
           ",\"goal_date\":" + (k.goal_day ? json_text(iso_day(*k.goal_day)) : "null") + "}\n";
  }
  return out;
}

}  // namespace kestrave::kvdisk
