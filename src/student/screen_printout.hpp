// The screen printout: rows 3 to 24 of the screen on the printer, every
// character the printer could not show replaced by "*", then a row of "*".
#pragma once

#include <string_view>

#include "shell/run_state.hpp"
#include "shell/session.hpp"

namespace kestrave {

struct ScreenPrintoutForm {
  std::string_view prompt;
  // The report program's page printout: each row is "*", columns 2 to 79
  // and "*", and its two bar characters print as ":" (177) and "o" (219).
  bool bar_characters = false;
  // A line after the row of "*" (the graph's legend), or none.
  std::string_view legend;
};

void screen_printout(Session& s, const ScreenPrintoutForm& form);
// The trainer's: the 80 columns of each row, "*" for the bar characters too.
void screen_printout(Trainer& t);

}  // namespace kestrave
