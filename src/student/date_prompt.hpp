// The date prompt that fixes today's date when a run starts without a
// student taken over from the report program.
#pragma once

#include <string>

#include "shell/run_state.hpp"

namespace kestrave {

// Asks until a date passes the check, each refusal's reason on row 24 until
// the next key; today's date becomes it and the calendar is set from it.
// first_key: a character typed before the prompt came (at the one-drive
// machine's data-disk prompt, which any key continues), taken as the
// date's first.
void date_prompt(Trainer& t, const std::string& first_key = {});

}  // namespace kestrave
