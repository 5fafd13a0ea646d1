// The full graph printout: every record as a line of "O" for its average
// speed and a line of ":" for its comprehension, over a grid of "|" at
// 25, 50, 75 and 100 %, between the scale lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_state.hpp"

namespace kestrave {

inline constexpr int printed_bar_chars = 60;

std::vector<std::string> graph_printout_heading(std::string_view name, std::string_view todays_date);
std::string percentage_scale_line();
// INT(0.25 H), INT(0.5 H), INT(0.75 H) and H, ending at columns 25, 40, 55, 70.
std::string speed_scale_line(double range_high);
// Exercise i's two lines: "|" at column 9, then the bar, 0 to 60
// characters whatever the record holds, then the rest of the grid.
std::string speed_bar_line(std::int64_t i, double average, double range_high);
std::string comprehension_bar_line(double comprehension);

// The printer prompt and the printout of the n records; Esc while
// printing stops after the record being printed.
void full_graph_printout(Reporter& r, std::int64_t n, double range_high);

}  // namespace kestrave
