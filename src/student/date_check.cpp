/*
 * Normalises a typed date by noting where its two separators stand, padding each part to two
 * digits, then testing the numbers at fixed positions. checked_date_entry runs this twice, so the
 * text it returns has itself been checked after the cut to 8 characters.
 */
#include "student/date_check.hpp"

#include <cmath>
#include <string>

#include "shell/number_form.hpp"

namespace kestrave {

CheckedDate date_check(std::string_view input) {
  std::string t(input);
  bool valid = true;
  int separators = 0;
  std::size_t p1 = 0;
  std::size_t p2 = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (std::string_view("-/1234567890").find(c) == std::string_view::npos) valid = false;
    if (c == '/' || c == '-') {
      ++separators;
      if (separators == 1) p1 = i + 1;
      else if (separators == 2) p2 = i + 1;
    }
  }
  // Returns before the padding, which needs both separator positions.
  if (separators != 2 || !valid) return {t, false};
  // A year of more than two digits would be cut to a valid two-digit one.
  if (t.size() - p2 > 2) valid = false;

  if (p1 < 3) {
    const std::size_t pad = 3 - p1;
    t.insert(0, pad, '0');
    p2 += pad;
    p1 = 3;
  }
  // "1/5/26" is "01/5/26" by now with p2 at 5, so one zero goes in and gives "01/05/26".
  if (p2 < 6) t = t.substr(0, 3) + std::string(6 - p2, '0') + t.substr(3, 5);
  if (t.size() < 8) {
    // A one-digit year gets its zero in front; a missing year becomes "00".
    if (t.back() != '/' && t.back() != '-') t.insert(t.size() - 1, "0");
    else t.append(8 - t.size(), '0');
  }

  const double month = text_value(t.substr(0, 2));
  const double year = text_value(t.substr(t.size() - 2));
  const double day = text_value(t.substr(3, 2));
  if (month > 12) valid = false;
  const bool leap_year = static_cast<int>(year) % 4 == 0;  // 2000 was one too
  if (month == 2 && day > (leap_year ? 29 : 28)) valid = false;
  if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) valid = false;
  return {t, valid};
}

CheckedDate checked_date_entry(std::string_view text, bool cut) {
  const CheckedDate first = date_check(text);
  CheckedDate second = date_check(first.text.substr(0, 8));
  second.valid = second.valid && first.valid && !cut;  // what the first check refused stays refused
  return second;
}

}  // namespace kestrave
