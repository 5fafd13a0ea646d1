// SKILLS > Characters, Words and Phrases: the student picks a list of the
// kind, finds each of its ten targets among nine candidate lines against
// the clock, and may beat the kind's best average rate.
#pragma once

#include <string>

#include "shell/run_state.hpp"
#include "skills/recognition_rules.hpp"

namespace kestrave {

// The item handler of a kind's menu entry.
void recognition_drill(Trainer& t, ListKind kind);

// The measured seconds cut to tenths as the results show them: the number
// text with ".00" appended, kept to one character after its first point
// (" 3.4", " 12.0", " .1").
std::string tenths_text(float seconds);

}  // namespace kestrave
