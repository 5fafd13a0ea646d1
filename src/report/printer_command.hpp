// The printer command: two character codes and a character between them,
// typed on the prompt line, sent to the printer at the head of the
// printout they were entered for.
#pragma once

#include <optional>
#include <string>

#include "report/report_state.hpp"

namespace kestrave {

// The bytes of one command and its CR LF, or nothing when the student
// pressed Esc in one of its fields. A code outside 0 to 255 is asked
// again: the first code with the whole command, the second code alone.
std::optional<std::string> printer_command_entry(Reporter& r);

}  // namespace kestrave
