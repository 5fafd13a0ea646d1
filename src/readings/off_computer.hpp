// READING > Off Computer: a reading on paper, timed with the start/stop
// clock. From the manual (readings 11 to 20) its quiz follows (kind M);
// any other text is measured first and self-rated after (kind O).
#pragma once

#include <optional>

#include "readings/report_values.hpp"
#include "shell/run_state.hpp"

namespace kestrave {

void off_computer(Trainer& t);

// The two readings up to their report values; nothing when the student
// left before the report.
std::optional<ReportValues> manual_reading(Trainer& t);
ReportValues non_manual_reading(Trainer& t);

}  // namespace kestrave
