// The screen printout: rows 3 to 24 of the screen on the printer, every
// character the printer could not show replaced by "*", then a row of "*".
#pragma once

#include "shell/run_state.hpp"

namespace kestrave {

void screen_printout(Trainer& t);

}  // namespace kestrave
