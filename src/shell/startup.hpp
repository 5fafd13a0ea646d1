// The trainer's start-up: the start-up values and the title screen, the
// take-over of a student handed back by the report program (or the date
// prompt), then the main loop, which every error screen returns to.
#pragma once

#include <functional>

#include "shell/field_input.hpp"
#include "shell/run_state.hpp"

namespace kestrave {

struct TrainerParts {
  // Reads the hand-off file and the student it names (silent on failure).
  std::function<void(Trainer&)> take_over;
  // Asks for today's date when no student was taken over, given what was
  // typed at the start-up's data-disk prompt (one drive): a date's first
  // character, and the keys typed since, which are the date's.
  std::function<void(Trainer&, const FieldStart&)> date_prompt;
  // The menu bar and its commands; returns only to be entered again.
  std::function<void(Trainer&)> main_loop;
};

// The hand-off step under the silent error route, and the date prompt.
void take_over_or_ask_date(Trainer& t, const TrainerParts& parts);
// The whole run: never returns; the program ends by an exception.
[[noreturn]] void run_trainer(Trainer& t, const TrainerParts& parts);

}  // namespace kestrave
