// What the prompt line shows while a full printout runs, and the Esc that
// stops it after the record being printed.
#pragma once

#include <cstdint>

#include "report/report_state.hpp"

namespace kestrave {

// "PRINTING EXERCISE NUMBER:" at (2, 24) on a cleared prompt line.
void show_printing(Reporter& r);
// The number of the record being printed at (2, 50).
void show_printed_number(Reporter& r, std::int64_t i);
// Polled, not waited for: true when the key typed is Esc.
bool esc_typed(Reporter& r);

}  // namespace kestrave
