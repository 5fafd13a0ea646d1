// The date check every typed date goes through, and the four-character
// number form in which speeds and percentages are shown and stored.
#pragma once

#include <string>
#include <string_view>

namespace kestrave {

struct CheckedDate {
  std::string text;  // normalised, or the input unchanged when refused early
  bool valid = false;
};

// Pads "M/D/YY" forms to "MM/DD/YY" and tests month, year (80 or later) and
// the days of February and of the 30-day months. The separators ("/" or
// "-") stay as typed.
CheckedDate date_check(std::string_view text);

// The date check, the first 8 characters kept, and the check again: what
// every caller does with a typed date.
CheckedDate checked_date_entry(std::string_view text);

// A whole number, halves away from zero, right-justified in 4 characters,
// clamped to "9999" and "-999".
std::string four_char_form(double value);

}  // namespace kestrave
