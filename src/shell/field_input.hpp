// The field input: every typed answer goes through it. It takes at most
// limit + 1 characters at (row, col), wraps from column 79 to column 2 of
// the next row, and leaves the text in the field text (the single Esc
// character when the student pressed Esc). On row 2 the field is a reverse
// strip with the terminal's cursor; elsewhere a block cursor in colour 15.
#pragma once

#include <string>

#include "shell/session.hpp"

namespace kestrave {

const std::string& field_input(Session& s, int row, int col, int limit);

}  // namespace kestrave
