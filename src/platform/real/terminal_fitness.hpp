// Whether the terminal named by TERM can show the 80 x 25 screen at all,
// asked before the screen opens.
#pragma once

#include <optional>
#include <string>

namespace kestrave {

// Why the terminal cannot show the screen (no type set, a type unknown
// here, no cursor addressing), or nothing when it can.
std::optional<std::string> terminal_unfit_reason();

}  // namespace kestrave
