// Numbers as the PC's BASIC printed and read them.
#pragma once

#include <string>
#include <string_view>

namespace kestrave {

// The number text: a sign position (a blank, or "-"), then at most 7
// significant digits (the value as a single-precision number), no trailing
// zeros after the point, no point for whole numbers, no "0" before the
// point of a number below 1 (".5"); E notation when the digits would not
// fit ("1.234568E+07").
std::string number_text(double value);
// The standard number form: the number text and one trailing blank.
std::string number_form(double value);
// The number text without its sign position, as the data files hold it.
std::string file_number_text(double value);
// The four-character form of speeds and percentages: a whole number
// (rounded as the number text shows it, halves away from zero),
// right-justified in 4 characters, clamped to "9999" and "-999".
std::string four_char_form(double value);

// The value of a text (BASIC's VAL): leading blanks skipped, an optional
// sign, digits with at most one point, an optional exponent; it stops at
// the first other character; no number at all gives 0.
double text_value(std::string_view text);

}  // namespace kestrave
