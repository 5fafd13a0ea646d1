// Pieces of text the report program's screens and printouts share: fixed
// widths, the student's name as it fits, and the heading of a printout.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrave {

// The longest student name shown or printed.
inline constexpr std::size_t shown_name_chars = 31;

// A text right-justified in a width: blanks before it, or its last width
// characters when it is longer.
std::string right_justified(std::string_view text, std::size_t width);

// The student's name as the report shows it: at most 31 characters.
std::string shown_name(std::string_view name);

// A text as it may go to paper: every code below 32 printed as "*".
std::string without_control_codes(std::string_view text);

// The first five lines of a printout's heading: a blank line, the title,
// "PROGRESS REPORT", the name centred on 80 columns, today's date.
std::vector<std::string> printout_heading_top(std::string_view name, std::string_view todays_date);

}  // namespace kestrave
