/*
 * Turns the text rows of a student's progress back into numbers for charting and summing up.
 * stored_results goes through the rows in order, drops the damaged ones, names those without a
 * speed or comprehension, and parses the rest. Dates pass from ISO text through iso_day_number to
 * a count of days, and iso_day makes text of such a count again.
 */
#include "kvdisk/progress_results.hpp"

#include <chrono>
#include <cstdio>

namespace kestrave::kvdisk {

namespace {

namespace column = export_column;

// A day of a "YYYY-MM-DD" text the export has made, so always a calendar date.
DayNumber iso_day_number(const std::string& iso) {
  return day_number(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2)));
}

}  // namespace

DayNumber day_number(int year, int month, int day) {
  using namespace std::chrono;
  // Pure calendar arithmetic without a time zone: 1970-01-01 gives 0 and 1970-02-01 gives 31.
  // Nothing is checked here, so the caller must pass a real date.
  const sys_days days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                      std::chrono::day{static_cast<unsigned>(day)}};
  return static_cast<DayNumber>(days.time_since_epoch().count());
}

std::string iso_day(DayNumber day) {
  using namespace std::chrono;
  const year_month_day date{sys_days{days{day}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

StudentResults stored_results(const StudentProgress& progress) {
  StudentResults out;
  out.name = progress.name;
  if (const auto goal = iso_date(progress.student.goal_date)) out.goal_day = iso_day_number(*goal);
  // What the goal entry takes; anything else (a damaged file: 1E+30, -5)
  // is no goal.
  const auto goal = [](double value, double most) { return value > 0 && value <= most ? value : 0.0; };
  out.goal_speed = goal(progress.student.goal_speed, 9999);
  out.goal_comprehension = goal(progress.student.goal_comprehension, 100);
  out.results.reserve(progress.rows.size());
  for (std::size_t i = 0; i < progress.rows.size(); ++i) {
    const ExportRow& row = progress.rows[i];
    // Has to come before the dereferences below: number, date and kind are read without a test, on
    // the ground that an undamaged row holds them. Average and comprehension may still be empty
    // and get their own test.
    if (progress.damaged[i]) continue;
    if (!row[column::average] || !row[column::comprehension]) {
      out.problems.push_back(progress.records_file + ": record " + *row[column::number] +
                             ": no average speed or no comprehension to show");
      continue;
    }
    StoredResult result;
    result.number = std::stoll(*row[column::number]);
    result.day = iso_day_number(*row[column::date]);
    result.kind = (*row[column::kind])[0];
    result.speed = std::stod(*row[column::average]);
    result.comprehension = std::stod(*row[column::comprehension]);
    result.self_rated = !row[column::quiz].has_value();
    out.results.push_back(result);
  }
  return out;
}

}  // namespace kestrave::kvdisk
