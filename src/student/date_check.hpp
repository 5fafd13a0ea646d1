// The date check every typed date goes through.
#pragma once

#include <string>
#include <string_view>

namespace kestrave {

struct CheckedDate {
  std::string text;  // normalised, or the input unchanged when refused early
  bool valid = false;
  // Why a refused date was refused, in a few words for the screen
  // ("FEBRUARY 2026 HAS 28 DAYS"); empty for a valid date.
  std::string reason;
};

// Pads "M/D/YY" forms to "MM/DD/YY" and tests the month (1 to 12), a year of
// at most two digits (80-99 are 1980-1999, 00-79 are 2000-2079) and the
// day (from 1 to the month's last: 29 in February of a leap year), so that
// every date it passes is one the calendar takes. The separators ("/" or
// "-") stay as typed.
CheckedDate date_check(std::string_view text);

// The date check, the first 8 characters kept, and the check again: what
// every caller does with a typed date. Valid only when both checks pass,
// and never for a date whose field was cut (cut: more was typed than the
// field holds, as "12/23/2026" in a field of 8, which would otherwise be
// taken as 12/23/20).
CheckedDate checked_date_entry(std::string_view text, bool cut = false);

}  // namespace kestrave
