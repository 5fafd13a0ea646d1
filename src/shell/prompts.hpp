// The small prompt routines the trainer's commands share, and the countdown
// before an on-screen reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/field_input.hpp"
#include "shell/run_state.hpp"

namespace kestrave {

// A question on the prompt line and its field: the answer typed, or nothing
// (the prompt line cleared) when the student pressed Esc. start: the
// reason the last answer was refused, shown until the next key.
std::optional<std::string> ask(Trainer& t, std::string_view question, int row, int col, int limit,
                               const FieldStart& start = {});
// The same, telling also whether the field was cut (field_entry).
std::optional<FieldEntry> ask_entry(Trainer& t, std::string_view question, int row, int col, int limit,
                                    const FieldStart& start = {});

// "SPEED:     " and the speed unit label at (23, 27).
void speed_label(Trainer& t);
// The quiz-number question and its field at (2, 51), limit 1: the text typed.
std::string quiz_number_prompt(Trainer& t);
void command_keys_prompt(Trainer& t);
// "PRESS THE <F3> KEY TO CONTINUE" at (2, 25); the caller waits.
void f3_prompt(Trainer& t);
// The rating question for a statement and its field at (2, 53), limit 1:
// the text typed. refused: the last answer was no rating, which row 24 then
// says until the next key.
std::string rating_prompt(Trainer& t, int statement, bool refused = false);
// "WOULD YOU LIKE TO MAKE ANY CHANGES?(Y/N)" until Y, y, N or n: true for
// Y or y.
bool changes_question(Trainer& t);
// Row 4 of a recognition drill: kind, list number, "EXERCISE:" and 0.
void list_header(Trainer& t, const std::string& kind_text, double list_number);
void loading_line(Trainer& t, const std::string& kind_text, double list_number);
// At the cursor: the rating ruler.
void ruler(Trainer& t);
// At the cursor: a blank ending the row, then blinking colours.
void blink_on(Trainer& t);
// At the cursor: the check mark ending the row, then normal colours.
void mark(Trainer& t);

// The countdown tune, a key, then 5 to 0 a second apart.
void countdown(Trainer& t);

}  // namespace kestrave
