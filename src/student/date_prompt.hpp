// The date prompt that fixes today's date when a run starts without a
// student taken over from the report program.
#pragma once

#include "shell/field_input.hpp"
#include "shell/run_state.hpp"

namespace kestrave {

// Asks until a date passes the check, each refusal's reason on row 24 until
// the next key; today's date becomes it and the calendar is set from it.
// typed_on: what the one-drive machine's data-disk prompt before it left
// (a date's first character typed there, taken as the date's first; the
// keys typed since, kept for the date).
void date_prompt(Trainer& t, const FieldStart& typed_on = {});

}  // namespace kestrave
