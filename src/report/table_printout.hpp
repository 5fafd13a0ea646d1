// The full table printout: every record on paper, fifty to a page under
// a heading of 9 lines, each page closed by a foot with its number; an
// optional printer command goes first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/report_state.hpp"

namespace kestrave {

inline constexpr int printed_records_per_page = 50;

// The heading of every printed page.
std::vector<std::string> table_page_heading(std::string_view name, std::string_view todays_date);
// Record i's 73 printed characters; codes below 32 print as "*".
std::string table_printed_line(std::int64_t i, std::string_view record);
// The 7 lines after a full page.
std::vector<std::string> page_foot(int page);
// The lines that end the last page, whose records took `used` lines: the
// rest of the 50 and 9 more, the page number on the fifth of those 9.
std::vector<std::string> last_page_foot(int page, int used);

// The printer command question, the printer prompt and the printout of
// the n records; Esc while printing stops after the record being printed.
void full_table_printout(Reporter& r, std::int64_t n);

}  // namespace kestrave
