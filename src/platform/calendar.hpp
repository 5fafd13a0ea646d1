// The programs' calendar date. It starts as the host's date; setting it
// changes only the programs' own calendar, never the host's clock.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// The calendar's date handed to a program started in this one's place, in
// an environment variable of the started program alone. The text names the
// process, which an exec keeps: a program started later from a shell (a
// new process) never takes it, and starts from the host's date.
inline constexpr const char* handed_date_variable = "KESTRAVE_CALENDAR_DATE";
std::string handed_date_text(const CalendarDate& date, long process_id);
// The date in a handed text meant for this process; nothing for any other
// text (the text is untrusted).
std::optional<CalendarDate> read_handed_date(std::string_view text, long process_id);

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
