// READING > On Computer: a reading of the readings disk on the screen, in
// the window or as full pages, then its quiz and the report (kind C).
#pragma once

#include "shell/run_state.hpp"

namespace kestrave {

void on_computer(Trainer& t);

}  // namespace kestrave
