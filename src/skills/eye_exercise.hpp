// SKILLS > Eye Exercises: a solid block, the moving dot, sweeps the work
// area cell by cell along one of three paths at a reading speed the
// student sets and changes while it moves. It measures and stores nothing.
#pragma once

#include "shell/run_state.hpp"

namespace kestrave {

// The item handler.
void eye_exercise(Trainer& t);

}  // namespace kestrave
