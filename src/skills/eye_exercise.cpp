/*
 * Moves a solid block cell by cell over the work area at a reading pace. The student picks a path,
 * then a speed; each sweep draws the block, waits out one cell's dwell and blanks it again. One
 * Pacing lives for the whole visit and carries the speed between the prompts, the sweeps and the
 * pacing keys. Esc at a prompt unwinds through return values to the item handler, which clears the
 * prompt line.
 */
#include "skills/eye_exercise.hpp"

#include <array>
#include <string>
#include <string_view>

#include "platform/keys.hpp"
#include "shell/glyphs.hpp"
#include "shell/key_help.hpp"
#include "shell/number_form.hpp"
#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"
#include "shell/shared_texts.hpp"
#include "skills/dot_step.hpp"
#include "skills/eye_paths.hpp"

namespace kestrave {

namespace {

constexpr auto dot_char = static_cast<std::uint8_t>(glyph::full_block);
constexpr std::uint8_t dot_attribute = 7;
constexpr std::uint8_t blank_char = ' ';
// These bound the typed speed only: F4 during a sweep can still reach setting 79, which is 50
// words a minute.
constexpr double lowest_speed = 100;
constexpr double highest_speed = 4000;

struct FormText {
  int row;
  std::string_view text;
};

constexpr std::array<FormText, eye_forms> form_texts = {{
    {8, "1) UNDERLINE"},
    {10, "2) \"S\" MOVEMENT"},
    {12, "3) NARROW UNDERLINE"},
}};

void put_dot(Session& s, ScreenCell cell) { s.screen().put_cell(cell.row, cell.col, dot_char, dot_attribute); }

// The cell the dot leaves gets a blank; its attribute stays.
void take_dot(Session& s, ScreenCell cell) {
  s.screen().put_cell(cell.row, cell.col, blank_char, s.screen().attr_at(cell.row, cell.col));
}

// The form's number from one key; 0 when the student pressed Esc.
int choose_form(Trainer& t) {
  for (;;) {
    prompt_at(t, 3, "CHOOSE ONE OF THE EXERCISES SHOWN BELOW?(1-3)");
    const std::string key = key_wait(t);
    if (key == keys::esc) return 0;
    const double form = text_value(key);
    if (form == 1 || form == 2 || form == 3) return static_cast<int>(form);
  }
}

// The start marker, the title and the speed; false when the student
// pressed Esc.
bool set_speed(Trainer& t, Pacing& pacing, int form) {
  put_dot(t, eye_start_marker(form));
  print_at(t, 4, 23, "* SKILL BUILDERS - EYE EXERCISES *");
  speed_label(t);
  double speed = 0;
  FieldStart start;
  do {
    const std::optional<std::string> typed =
        ask(t, "ENTER A READING SPEED FOR THE MOVING DOT?(100-4000)", 2, 56, 3, start);
    if (!typed) return false;
    speed = text_value(*typed);
    // Set before the range test, so the reason is there only if the loop asks again.
    start.note = speed_range_reason;
  } while (!(speed >= lowest_speed && speed <= highest_speed));
  // The figure shows the speed the dot moves at: the setting's.
  pacing.delay_setting = delay_for_speed(speed);
  // A typed 130 rounds to 150, giving setting 77, and 4000 - 50 x 77 shows 150.
  print_line_at(t, 23, 33, number_form(pacing_speed(pacing.delay_setting)));
  prompt_at(t, 3, "PRESS ANY KEY TO START THE DOT MOVING");
  if (key_wait(t) == keys::esc) return false;
  prompt_at(t, 28, "WATCH THE MOVING DOT!!!");
  return true;
}

// One sweep of the path. Esc holds the dot and asks whether to end the
// exercise (the pacing keys ask it).
void run_dot(Trainer& t, Pacing& pacing, const std::vector<ScreenCell>& path) {
  show_key_help_line(t, KeyHelp::paced);
  // Each sweep takes a fresh schedule, so time spent at the prompts is not counted as lag.
  DotSchedule schedule = start_dot_schedule(t);
  for (const ScreenCell cell : path) {
    put_dot(t, cell);
    dot_step(t, pacing, schedule);
    take_dot(t, cell);
  }
}

enum class AfterRun { leave, new_speed, again };

AfterRun after_run(Trainer& t) {
  for (;;) {
    prompt_at(t, 3, command_keys_text);
    show_key_help_line(t, KeyHelp::eye_exercise);
    const std::string key = key_wait(t);
    if (key == keys::esc) return AfterRun::leave;
    if (key == keys::f1) return AfterRun::new_speed;
    if (key == keys::enter) return AfterRun::again;
  }
}

// The path is built once and serves every sweep. Enter repeats the inner loop without asking, so a
// speed changed by F3 or F4 carries over; F1 falls out to the outer loop and asks for a new one.
void run_form(Trainer& t, Pacing& pacing, int form) {
  const std::vector<ScreenCell> path = eye_path(form);
  for (;;) {
    if (!set_speed(t, pacing, form)) return;
    AfterRun next = AfterRun::again;
    while (next == AfterRun::again) {
      run_dot(t, pacing, path);
      next = after_run(t);
    }
    if (next == AfterRun::leave) return;
  }
}

}  // namespace

void eye_exercise(Trainer& t) {
  Pacing pacing;
  clear_work_rows(t, 4, 24);
  show_key_help_line(t, KeyHelp::esc_menu);
  for (const FormText& f : form_texts) print_at(t, f.row, 30, f.text);
  const int form = choose_form(t);
  if (form != 0) {
    // Form 3 visits odd rows only, so its sweep would not wipe the list from rows 8, 10 and 12.
    for (const FormText& f : form_texts) print_at(t, f.row, 2, t.blank_line);
    show_key_help_line(t, KeyHelp::paced);
    run_form(t, pacing, form);
  }
  clear_prompt_line(t);
}

}  // namespace kestrave
