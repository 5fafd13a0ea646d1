// The date prompt that fixes today's date when a run starts without a
// student taken over from the report program.
#pragma once

#include "shell/run_state.hpp"

namespace kestrave {

// Asks until a date passes the check; today's date becomes it and the
// calendar is set from it (a date the calendar refuses is a failure, after
// today's date has taken the typed text).
void date_prompt(Trainer& t);

}  // namespace kestrave
