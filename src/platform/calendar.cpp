#include "platform/calendar.hpp"

#include "platform/pc_error.hpp"

namespace kestrave {

bool is_calendar_date(const CalendarDate& d) {
  if (d.year < 1980 || d.year > 2099 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  const int last = days[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
  return d.day <= last;
}

int full_year(int two_digit_year) { return two_digit_year >= 80 ? 1900 + two_digit_year : 2000 + two_digit_year; }

void Calendar::set(const CalendarDate& date) {
  if (!is_calendar_date(date)) throw PcError(err::illegal_function_call, 0, "not a calendar date");
  set_ = date;
}

}  // namespace kestrave
