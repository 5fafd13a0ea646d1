#include "student/general_information.hpp"

#include <array>
#include <exception>
#include <string>
#include <string_view>

#include "platform/keys.hpp"
#include "shell/field_input.hpp"
#include "shell/key_bindings.hpp"
#include "shell/key_help.hpp"
#include "shell/number_form.hpp"
#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"
#include "student/date_check.hpp"
#include "student/screen_printout.hpp"
#include "student/student_file.hpp"
#include "student/student_store.hpp"

namespace kestrave {

namespace {

enum class Unit { speed, percent };

// A row of figures: label (ending at column 42) and a number of the record.
struct FigureRow {
  int row;
  int col;
  std::string_view label;
  float StudentRecord::*value;
  Unit unit;
};

struct DateRow {
  int row;
  int col;
  std::string_view label;
  std::string StudentRecord::*value;
};

constexpr std::array<DateRow, 4> date_rows = {{
    {6, 28, "STARTING DATE: ", &StudentRecord::starting_date},
    {10, 24, "LAST READING DATE: ", &StudentRecord::last_reading_date},
    {14, 32, "GOAL DATE: ", &StudentRecord::goal_date},
    {18, 24, "BEST READING DATE: ", &StudentRecord::best_reading_date},
}};

constexpr std::array<FigureRow, 8> figure_rows = {{
    {7, 27, "STARTING SPEED: ", &StudentRecord::starting_speed, Unit::speed},
    {8, 19, "STARTING COMPREHENSION: ", &StudentRecord::starting_comprehension, Unit::percent},
    {11, 23, "LAST READING SPEED: ", &StudentRecord::last_reading_speed, Unit::speed},
    {12, 15, "LAST READING COMPREHENSION: ", &StudentRecord::last_reading_comprehension, Unit::percent},
    {15, 31, "GOAL SPEED: ", &StudentRecord::goal_speed, Unit::speed},
    {16, 23, "GOAL COMPREHENSION: ", &StudentRecord::goal_comprehension, Unit::percent},
    {19, 23, "BEST READING SPEED: ", &StudentRecord::best_reading_speed, Unit::speed},
    {20, 15, "BEST READING COMPREHENSION: ", &StudentRecord::best_reading_comprehension, Unit::percent},
}};

// The best averages of the recognition lists, each with its date at
// column 60. The date stands where the speed unit would run on, so these
// rows show the figure alone.
struct ListBestRow {
  int row;
  int col;
  std::string_view label;
  float StudentRecord::*value;
  std::string StudentRecord::*date;
};

constexpr std::array<ListBestRow, 3> list_best_rows = {{
    {22, 13, "BEST AVERAGE CHARACTER SPEED: ", &StudentRecord::best_character_speed,
     &StudentRecord::best_character_date},
    {23, 18, "BEST AVERAGE WORD SPEED: ", &StudentRecord::best_word_speed, &StudentRecord::best_word_date},
    {24, 16, "BEST AVERAGE PHRASE SPEED: ", &StudentRecord::best_phrase_speed, &StudentRecord::best_phrase_date},
}};

constexpr std::array<int, 4> rule_rows = {9, 13, 17, 21};

void draw_screen(Trainer& t) {
  clear_work_rows(t, 5, 24);
  clear_row_4(t);
  const StudentRecord& s = t.student;
  print_at(t, 4, 28, "* GENERAL INFORMATION *");
  print_at(t, 5, 3, "NAME: " + s.name);
  print_at(t, 5, 65, "DATE: " + t.todays_date);
  for (const DateRow& r : date_rows) print_at(t, r.row, r.col, std::string(r.label) + s.*r.value);
  for (const FigureRow& r : figure_rows) {
    const std::string_view unit = r.unit == Unit::speed ? speed_unit_label : "%";
    print_at(t, r.row, r.col, std::string(r.label) + four_char_form(s.*r.value) + std::string(unit));
  }
  for (int row : rule_rows) print_at(t, row, 2, std::string(78, '-'));
  for (const ListBestRow& r : list_best_rows) {
    print_at(t, r.row, r.col, std::string(r.label) + four_char_form(s.*r.value));
    print_at(t, r.row, 60, "(" + s.*r.date + ")");
  }
}

// Asks for a goal figure in 0..highest until one fits, a refusal's reason
// at the end of the figure's row until the next key; an empty entry keeps
// the shown one, Esc counts as 0.
void goal_figure(Trainer& t, std::string_view question, int row, int limit, double highest, float& goal) {
  std::string shown = four_char_form(goal);
  FieldStart start{{}, {}, row, 65};
  for (;;) {
    prompt_position(t);
    t.screen().print(question);
    const std::string typed = field_entry(t, row, 43, limit, start).text;
    const std::string text = typed.empty() ? shown : typed;
    const double value = text_value(text);
    if (value < 0 || value > highest) {
      print_at(t, row, 43, shown);
      start.note = "TYPE 0 TO" + number_text(highest);  // the number text starts with its sign place
      continue;
    }
    goal = static_cast<float>(value);
    shown = four_char_form(goal);
    print_at(t, row, 43, shown);
    return;
  }
}

void goal_entry(Trainer& t) {
  StudentRecord& s = t.student;
  clear_key_help_line(t);
  // A refused date's reason stands beside the field until the next key.
  FieldStart start{{}, {}, 14, 53};
  for (;;) {
    prompt_position(t);
    t.screen().print("ENTER THE NEW GOAL DATE?");
    const FieldEntry typed = field_entry(t, 14, 43, 7, start);
    const CheckedDate date = checked_date_entry(typed.text.empty() ? s.goal_date : typed.text, typed.cut);
    if (date.valid) {
      s.goal_date = date.text;
      print_at(t, 14, 43, s.goal_date);
      break;
    }
    print_at(t, 14, 43, s.goal_date);
    start.note = date.reason;
  }
  goal_figure(t, "ENTER THE NEW GOAL SPEED?", 15, 3, 9999, s.goal_speed);
  goal_figure(t, "ENTER THE NEW GOAL COMPREHENSION?", 16, 2, 100, s.goal_comprehension);
}

AfterKey print_screen(Trainer& t) {
  screen_printout(t);
  return AfterKey::stay;
}

AfterKey modify_goals(Trainer& t) {
  goal_entry(t);
  return AfterKey::stay;
}

// Back to the menu, the student file updated first.
AfterKey leave(Trainer& t) {
  clear_key_help_line(t);
  // The goals as entered go into the student as the disk holds it.
  const StudentRecord entered = t.student;
  update_with_prompt(t, [&entered](StudentRecord& s) {
    s.goal_date = entered.goal_date;
    s.goal_speed = entered.goal_speed;
    s.goal_comprehension = entered.goal_comprehension;
  });
  clear_prompt_line(t);
  return AfterKey::leave;
}

}  // namespace

void general_information(Trainer& t) {
  const KeyBinding<Trainer> bindings[] = {{keys::f6, print_screen}, {keys::f1, modify_goals}, {keys::esc, leave}};
  // Goals are kept only once they are stored: a failure on the way (the
  // printer, the update) leaves the student as the disk holds it.
  StudentGuard stored(t);
  draw_screen(t);
  do {
    command_keys_prompt(t);
    show_key_help_line(t, KeyHelp::general_information);
  } while (run_bound_key(bindings, t, key_wait(t)) == AfterKey::stay);
  stored.keep();
}

}  // namespace kestrave
