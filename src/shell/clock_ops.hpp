// The exercise clock as the programs use it: reset, read as "HH:MM:SS",
// read as ticks, whole seconds, and a wait of whole seconds.
#pragma once

#include <string>
#include <string_view>

#include "shell/session.hpp"

namespace kestrave {

void reset_clock(Session& s);
std::string read_clock(Session& s);
// The tick count as a single-precision number.
float read_ticks(Session& s);
// hours x 3600 + minutes x 60 + seconds of a clock text.
float whole_seconds(std::string_view clock_text);
// Resets the clock and waits until its seconds show at least n (1-59); as
// the clock text rounds, that is about n - 0.5 seconds.
void wait_seconds(Session& s, int n);

}  // namespace kestrave
