// The date check every typed date goes through.
#pragma once

#include <string>
#include <string_view>

namespace kestrave {

struct CheckedDate {
  std::string text;  // normalised, or the input unchanged when refused early
  bool valid = false;
};

// Pads "M/D/YY" forms to "MM/DD/YY" and tests the month, a year of at most
// two digits (80-99 are 1980-1999, 00-79 are 2000-2079) and the days of
// February (29 in leap years) and of the 30-day months. The separators ("/"
// or "-") stay as typed.
CheckedDate date_check(std::string_view text);

// The date check, the first 8 characters kept, and the check again: what
// every caller does with a typed date. Valid only when both checks pass.
CheckedDate checked_date_entry(std::string_view text);

}  // namespace kestrave
