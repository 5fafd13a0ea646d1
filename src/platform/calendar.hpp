// The programs' calendar date. It starts as the host's date; setting it
// changes only the programs' own calendar, never the host's clock.
#pragma once

#include <functional>
#include <optional>

namespace kestrave {

struct CalendarDate {
  int year = 1985;
  int month = 1;
  int day = 1;
  bool operator==(const CalendarDate&) const = default;
};

bool is_calendar_date(const CalendarDate& date);

// The full year of a two-digit one: 80-99 are 1980-1999, 00-79 2000-2079.
int full_year(int two_digit_year);

class Calendar {
 public:
  explicit Calendar(std::function<CalendarDate()> host_today) : host_today_(std::move(host_today)) {}
  CalendarDate today() const { return set_ ? *set_ : host_today_(); }
  // Refuses a date that is not in the calendar (or outside the years DOS
  // knew, 1980-2099) with an illegal-function-call failure.
  void set(const CalendarDate& date);

 private:
  std::function<CalendarDate()> host_today_;
  std::optional<CalendarDate> set_;
};

}  // namespace kestrave
