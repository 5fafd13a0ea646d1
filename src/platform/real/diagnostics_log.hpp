// The program's diagnostics log: while the screen is up, standard error
// is the log file, and every line written to it begins with the local
// date and time and the program's name.
#pragma once

#include <string>
#include <string_view>

namespace kestrave {

// The name the lines carry ("kvtrain"); set once at start-up.
void set_log_program(std::string name);

// "2026-12-25 11:20:03 kvtrain: text" and a line end, written to standard
// error in one write.
void log_line(std::string_view text);

// The line as log_line writes it, at the given time (seconds since 1970).
std::string log_line_text(long long when, std::string_view program, std::string_view text);

}  // namespace kestrave
