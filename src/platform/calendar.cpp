/*
 * Checks calendar dates and carries one from a program to its successor as text. handed_date_text
 * writes the process number and the date, and read_handed_date takes that text apart piece by
 * piece from the front, accepting it only if the process matches and the date passes
 * is_calendar_date, the same test Calendar::set applies.
 */
#include "platform/calendar.hpp"

#include <cstdio>

#include "platform/pc_error.hpp"

namespace kestrave {

bool is_calendar_date(const CalendarDate& d) {
  // The month is tested here, before it serves as an index into the table of days below.
  if (d.year < 1980 || d.year > 2099 || d.month < 1 || d.month > 12 || d.day < 1) return false;
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
  const int last = days[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
  return d.day <= last;
}

int full_year(int two_digit_year) { return two_digit_year >= 80 ? 1900 + two_digit_year : 2000 + two_digit_year; }

std::string handed_date_text(const CalendarDate& d, long process_id) {
  char text[48];
  std::snprintf(text, sizeof text, "%ld:%04d-%02d-%02d", process_id, d.year, d.month, d.day);
  return text;
}

namespace {

// The number of exactly `digits` decimal digits at the front of text, taken off it.
std::optional<long> take_number(std::string_view& text, std::size_t digits) {
  if (text.size() < digits) return std::nullopt;
  long value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  text.remove_prefix(digits);
  return value;
}

bool take_char(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::optional<CalendarDate> read_handed_date(std::string_view text, long process_id) {
  const std::size_t colon = text.find(':');
  // Ten digits at most for the process number, so that its value fits a 64-bit long.
  if (colon == 0 || colon == std::string_view::npos || colon > 10) return std::nullopt;
  const auto pid = take_number(text, colon);
  if (!pid || *pid != process_id || !take_char(text, ':')) return std::nullopt;
  const auto year = take_number(text, 4);
  if (!year || !take_char(text, '-')) return std::nullopt;
  const auto month = take_number(text, 2);
  if (!month || !take_char(text, '-')) return std::nullopt;
  const auto day = take_number(text, 2);
  // Anything left after the day refuses the text: for process 4242, "4242:1999-02-28" is taken and
  // "4242:1999-02-281" is not.
  if (!day || !text.empty()) return std::nullopt;
  const CalendarDate date{static_cast<int>(*year), static_cast<int>(*month), static_cast<int>(*day)};
  if (!is_calendar_date(date)) return std::nullopt;
  return date;
}

void Calendar::set(const CalendarDate& date) {
  if (!is_calendar_date(date)) raise_pc_error(err::illegal_function_call, Location::none, "not a calendar date");
  set_ = date;
}

}  // namespace kestrave
