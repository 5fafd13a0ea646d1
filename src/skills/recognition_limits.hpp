// The limits a loaded recognition list must keep before the drill runs it.
// The drill has no way out once a list is loaded, so a list that would make
// the search endless or draw off the screen is refused first.
#pragma once

#include "skills/recognition_list.hpp"

namespace kestrave {

// Fails with PcError 9 (subscript out of range) naming the exercise and the
// fault when an exercise has an answer that is not a whole number 1 to 9, a
// target of no character or more than 79, a width W below 1 or above 72, a
// candidate that would run past column 79 at the candidates' column, or a
// credited word count N that is not a whole number 1 to 99. What the lines
// say is not looked at: any list in the format serves.
void check_drill_limits(const RecognitionList& list);

}  // namespace kestrave
