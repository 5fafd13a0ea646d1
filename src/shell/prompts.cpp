/*
 * Puts the trainer's short questions and notices on row 2 and hands back what the student typed or
 * pressed. A question blanks the row through prompt_position, prints from column 3, then reads a
 * field or a single key. Ranges such as 1-10 are not checked here, so callers must test the text
 * and ask again. The list header and the blink helpers only print, leaving the cursor and colours
 * as the next call finds them.
 */
#include "shell/prompts.hpp"

#include "platform/keys.hpp"
#include "shell/clock_ops.hpp"
#include "shell/field_input.hpp"
#include "shell/glyphs.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"
#include "shell/shared_texts.hpp"
#include "shell/tunes.hpp"

namespace kestrave {

// Keeps only the text of ask_entry's result; a caller that must know whether the field was cut
// needs ask_entry itself.
std::optional<std::string> ask(Trainer& t, std::string_view question, int row, int col, int limit,
                               const FieldStart& start) {
  std::optional<FieldEntry> answer = ask_entry(t, question, row, col, limit, start);
  if (!answer) return std::nullopt;
  return std::move(answer->text);
}

std::optional<FieldEntry> ask_entry(Trainer& t, std::string_view question, int row, int col, int limit,
                                    const FieldStart& start) {
  prompt_position(t);
  t.screen().print(question);
  FieldEntry answer = field_entry(t, row, col, limit, start);
  // Esc arrives as the field's whole text. An empty answer is therefore still an answer, and its
  // question stays on the row.
  if (answer.text != keys::esc) return answer;
  clear_prompt_line(t);
  return std::nullopt;
}

void speed_label(Trainer& t) { print_at(t, 23, 27, "SPEED:     " + std::string(speed_unit_label)); }

std::string quiz_number_prompt(Trainer& t) {
  prompt_position(t);
  t.screen().print("ENTER THE QUIZ NUMBER YOU HAVE SELECTED?(1/2)");
  return field_input(t, 2, 51, 1);
}

void command_keys_prompt(Trainer& t) {
  prompt_position(t);
  t.screen().print_line(command_keys_text);
}

void f3_prompt(Trainer& t) {
  clear_prompt_line(t);
  print_at(t, 2, 25, "PRESS THE <F3> KEY TO CONTINUE");
}

// Esc is not turned into "nothing" as in ask_entry: its text goes back to the caller like a typed
// rating.
std::string rating_prompt(Trainer& t, int statement, bool refused) {
  prompt_position(t);
  // number_text brings its own leading blank, so statement 3 reads "NUMBER 3?(1-10)".
  t.screen().print_line("ENTER YOUR RATING FOR STATEMENT NUMBER" + number_text(statement) + "?(1-10)");
  FieldStart start;
  if (refused) start.note = "TYPE A RATING FROM 1 TO 10";
  return field_entry(t, 2, 53, 1, start).text;
}

bool changes_question(Trainer& t) {
  // Unlike yes_to, a key other than Y or N asks again instead of counting as no.
  for (;;) {
    prompt_position(t);
    t.screen().print("WOULD YOU LIKE TO MAKE ANY CHANGES?(Y/N)");
    const std::string key = key_wait(t);
    if (key == "Y" || key == "y") return true;
    if (key == "N" || key == "n") return false;
  }
}

void list_header(Trainer& t, const std::string& kind_text, double list_number) {
  clear_row_4(t);
  print_at(t, 4, 3, kind_text + " RECOGNITION LIST:" + number_form(list_number));
  print_at(t, 4, 67, "EXERCISE:");
  t.screen().print(" 0");
}

void loading_line(Trainer& t, const std::string& kind_text, double list_number) {
  clear_prompt_line(t);
  print_at(t, 2, 18, "LOADING IN " + kind_text + " RECOGNITION LIST NUMBER" + number_form(list_number));
}

void ruler(Trainer& t) { t.screen().print("....1....2....3....4....5....6....7....8....9....10...."); }

void blink_on(Trainer& t) {
  t.screen().print_line(" ");
  // Adding 16 to the foreground makes it blink (7 becomes 23), until normal colours are set again,
  // as mark does.
  t.screen().set_colours(t.normal_colour + 16, 0);
}

void mark(Trainer& t) {
  t.screen().print_line(std::string(1, glyph::check_mark));
  set_normal_colours(t);
}

void countdown(Trainer& t) {
  clear_key_help_line(t);
  t.machine.speaker().play(tunes::countdown);
  clear_prompt_line(t);
  print_line_at(t, 2, 23, "PRESS ANY KEY TO BEGIN THE COUNTDOWN");
  key_wait(t);
  clear_prompt_line(t);
  print_line_at(t, 2, 35, "COUNTDOWN: 5");
  // number_form(5) is " 5 ", so the digit lands on column 46, over the one before it. The 0 gets
  // its second too: six passes.
  for (int n = 5; n >= 0; --n) {
    print_at(t, 2, 45, number_form(n));
    t.machine.speaker().tone(523, 1);
    wait_seconds(t, 1);
  }
}

}  // namespace kestrave
