/*
 * Turns numbers into text and back by way of seven-digit scientific notation. number_text does the
 * layout for the other forms; four_char_form also reads that text back with text_value, so it
 * rounds the value as shown. text_value gives 0 for input it cannot use.
 */
#include "shell/number_form.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kestrave {

std::string number_text(double value) {
  const float single = static_cast<float>(value);
  // Negative zero, NaN and infinity end here too, so the layout below sees only finite, nonzero
  // values.
  if (single == 0.0f || !std::isfinite(single)) return " 0";
  const std::string sign = single < 0 ? "-" : " ";
  // Seven significant digits: d.dddddde±XX.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(single)));
  std::string digits;
  digits += buf[0];
  digits.append(buf + 2, 6);
  // The exponent starts at offset 9, after "d.dddddde"; taken from the rounded text, it already
  // includes any carry.
  const int exponent = std::atoi(buf + 9);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = static_cast<int>(digits.size());

  std::string body;
  // A small value may use seven places after the point: 0.05 needs 1 + 1 and stays ".05",
  // 0.001234567 needs 2 + 7 and becomes "1.234567E-03".
  if (exponent >= 7 || (exponent < 0 && -exponent - 1 + count > 7)) {
    body = digits.substr(0, 1);
    if (count > 1) body += "." + digits.substr(1);
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    body += buf;
  } else if (exponent < 0) {
    body = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else if (count <= exponent + 1) {
    // 1200 has digits "12" and exponent 3, so two zeros are put back.
    body = digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
  } else {
    body = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<std::size_t>(exponent + 1));
  }
  return sign + body;
}

std::string number_form(double value) { return number_text(value) + " "; }

std::string file_number_text(double value) {
  std::string t = number_text(value);
  if (!t.empty() && t[0] == ' ') t.erase(0, 1);
  return t;
}

std::string four_char_form(double value) {
  // Rounded as the number text shows the value (7 significant digits).
  const double shown = text_value(number_text(value));
  // Clamping comes before rounding, so the whole number never needs more than four characters.
  if (shown > 9999) return "9999";
  if (shown < -999) return "-999";
  double whole = 0;
  if (std::fabs(shown) >= 0.5) whole = shown > 0 ? std::floor(shown + 0.5) : std::ceil(shown - 0.5);
  std::string digits = std::to_string(static_cast<long>(whole));
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), ' ');
  return digits;
}

double text_value(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool point = false;
  bool digits = false;
  while (i < text.size()) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += c;
    ++i;
  }
  if (!digits) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    // The exponent counts only if a digit follows, so "5E" is 5; D is rewritten as e, which strtod
    // knows.
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    const std::size_t first_digit = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - first_digit < 4) exponent += text[j++];
    if (j > first_digit) number += exponent;
  }
  const double v = std::strtod(number.c_str(), nullptr);
  // An overflowing text such as "1E999" gives 0.
  return std::isfinite(v) ? v : 0;
}

}  // namespace kestrave
