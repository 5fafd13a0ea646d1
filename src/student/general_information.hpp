// General Information: the student's record on one screen, the three goals
// to change, and the screen printout.
#pragma once

#include "shell/run_state.hpp"

namespace kestrave {

void general_information(Trainer& t);

}  // namespace kestrave
