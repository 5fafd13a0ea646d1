#include "student/date_check.hpp"

#include <array>
#include <string>

#include "platform/calendar.hpp"
#include "shell/number_form.hpp"

namespace kestrave {

namespace {

struct MonthText {
  std::string_view name;
  int days;  // in a year that is not a leap year
};

constexpr std::array<MonthText, 12> months = {{
    {"JANUARY", 31},
    {"FEBRUARY", 28},
    {"MARCH", 31},
    {"APRIL", 30},
    {"MAY", 31},
    {"JUNE", 30},
    {"JULY", 31},
    {"AUGUST", 31},
    {"SEPTEMBER", 30},
    {"OCTOBER", 31},
    {"NOVEMBER", 30},
    {"DECEMBER", 31},
}};

constexpr std::string_view form_reason = "TYPE THE DATE AS MM/DD/YY";
constexpr std::string_view year_reason = "TYPE THE YEAR IN TWO DIGITS";
constexpr std::string_view month_reason = "THE MONTH IS FROM 1 TO 12";

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The first reason found is the one shown: the form, the year, the month,
// then the day.
void refuse(CheckedDate& date, std::string_view reason) {
  if (date.valid || date.reason.empty()) date.reason = reason;
  date.valid = false;
}

}  // namespace

CheckedDate date_check(std::string_view input) {
  CheckedDate date{std::string(input), true, {}};
  std::string& t = date.text;
  int separators = 0;
  std::size_t p1 = 0;
  std::size_t p2 = 0;
  bool characters_fit = true;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (std::string_view("-/1234567890").find(c) == std::string_view::npos) characters_fit = false;
    if (c == '/' || c == '-') {
      ++separators;
      if (separators == 1) p1 = i + 1;
      else if (separators == 2) p2 = i + 1;
    }
  }
  if (separators != 2 || !characters_fit) {
    refuse(date, form_reason);
    return date;
  }
  // A year of more than two digits would be cut to a valid two-digit one.
  if (t.size() - p2 > 2) refuse(date, year_reason);

  if (p1 < 3) {
    const std::size_t pad = 3 - p1;
    t.insert(0, pad, '0');
    p2 += pad;
    p1 = 3;
  }
  if (p2 < 6) t = t.substr(0, 3) + std::string(6 - p2, '0') + t.substr(3, 5);
  if (t.size() < 8) {
    if (t.back() != '/' && t.back() != '-') t.insert(t.size() - 1, "0");
    else t.append(8 - t.size(), '0');
  }

  const int month = static_cast<int>(text_value(t.substr(0, 2)));
  const int year = full_year(static_cast<int>(text_value(t.substr(t.size() - 2))));
  const int day = static_cast<int>(text_value(t.substr(3, 2)));
  if (month < 1 || month > 12) {
    refuse(date, month_reason);
    return date;
  }
  const MonthText& m = months[static_cast<std::size_t>(month - 1)];
  const int last_day = m.days + (month == 2 && leap(year) ? 1 : 0);
  if (day < 1 || day > last_day)
    refuse(date, std::string(m.name) + " " + std::to_string(year) + " HAS " + std::to_string(last_day) + " DAYS");
  return date;
}

CheckedDate checked_date_entry(std::string_view text, bool cut) {
  const CheckedDate first = date_check(text);
  CheckedDate second = date_check(first.text.substr(0, 8));
  // What the first check refused stays refused, for the first check's reason.
  if (!first.valid) {
    second.valid = false;
    second.reason = first.reason;
  }
  // A field that was cut took the start of a longer text, as "12/23/2026".
  if (cut && second.valid) {
    second.valid = false;
    second.reason = year_reason;
  }
  return second;
}

}  // namespace kestrave
