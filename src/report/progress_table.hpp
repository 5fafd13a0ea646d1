// The progress table: the student's records fifteen to a screen page,
// paged with the arrows or "4" and "6"; F6 prints the page or them all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "report/report_state.hpp"

namespace kestrave {

inline constexpr std::int64_t table_records_per_page = 15;

// The 73 characters of record i's row, printed from column 2: the number,
// date, label, minimum, average, maximum, quiz and comprehension under
// their headings, each field as the record holds it.
std::string table_screen_line(std::int64_t i, std::string_view record);

// Returns Esc, the key the student leaves it with.
std::string progress_table(Reporter& r);

}  // namespace kestrave
