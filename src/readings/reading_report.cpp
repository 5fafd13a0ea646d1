#include "readings/reading_report.hpp"

#include <array>
#include <string>
#include <string_view>

#include "platform/keys.hpp"
#include "platform/pc_error.hpp"
#include "shell/error_screen.hpp"
#include "shell/key_bindings.hpp"
#include "shell/key_help.hpp"
#include "shell/number_form.hpp"
#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"
#include "shell/shared_texts.hpp"
#include "student/progress_record.hpp"
#include "student/screen_printout.hpp"

namespace kestrave {

namespace {

// A row of the speed results: its label ends in column 41, the figure
// stands in columns 42 to 45, the unit after it.
struct SpeedRow {
  int row;
  int col;
  std::string_view label;
  std::string ReportValues::*figure;
  bool percent;
};

constexpr std::array<SpeedRow, 5> speed_rows = {{
    {11, 26, "MINIMUM SPEED:  ", &ReportValues::minimum_text, false},
    {12, 26, "AVERAGE SPEED:  ", &ReportValues::average_text, false},
    {13, 26, "MAXIMUM SPEED:  ", &ReportValues::maximum_text, false},
    {14, 18, "PREVIOUS BEST AVERAGE:  ", &ReportValues::previous_best_text, false},
    {15, 4, "BEST AND CURRENT AVERAGE DIFFERENCE:  ", &ReportValues::difference_text, true},
}};

std::string heading(std::string_view title) { return std::string(27, '-') + std::string(title) + std::string(28, '-'); }

// A label, then the count padded so that its number text takes 5 places:
// the digits end in column 45 below labels that end in column 40.
std::string count_text(std::string_view label, float count) {
  const std::size_t shown = number_text(count).size();
  return std::string(label) + std::string(shown < 5 ? 5 - shown : 0, ' ') + number_form(count);
}

void draw_title(Trainer& t, const ReportValues& v) {
  if (takes_quiz(v.kind) && v.self_rated)
    print_at(t, 4, 3, "* READING AND COMPREHENSION REPORT FOR READING " + v.reading_text + " USING SELF RATING *");
  else if (takes_quiz(v.kind))
    print_at(t, 4, 3,
             "* READING AND COMPREHENSION REPORT FOR READING " + v.reading_text + " USING QUIZ " + v.quiz_text + " *");
  else print_at(t, 4, 6, "* READING AND COMPREHENSION RESULTS FOR OFF-LINE READINGS AND DRILLS *");
}

void draw_comprehension(Trainer& t, const ReportValues& v) {
  if (!takes_quiz(v.kind) || v.self_rated) {
    print_at(t, 21, 27, "SELF RATING :  " + v.comprehension_text + "%");
    return;
  }
  print_at(t, 19, 25, count_text("NUMBER CORRECT: ", v.number_correct));
  print_at(t, 20, 27, count_text("NUMBER WRONG: ", 10 - v.number_correct));
  print_at(t, 21, 27, "TOTAL NUMBER:    10");
  print_at(t, 22, 15, "COMPREHENSION PERCENTAGE:  " + v.comprehension_text + "%");
}

ExerciseResult record_of(const ReportValues& v) {
  ExerciseResult r;
  r.kind = v.kind;
  r.label = v.label;
  r.maximum_text = v.maximum_text;
  r.average_text = v.average_text;
  r.minimum_text = v.minimum_text;
  r.comprehension_text = v.comprehension_text;
  r.quiz_number = v.quiz_number;
  r.self_rated = v.self_rated;
  r.speed = v.average_speed;
  r.comprehension = v.comprehension;
  if (v.raises_counter) r.numbered_by = counter_of(v.kind);
  return r;
}

// F6: the screen on the printer. A printer that fails shows its error
// screen; then the report is drawn again, since it is left only by storing.
void print_report(Trainer& t, const ReportValues& v) {
  try {
    screen_printout(t);
  } catch (const PcError& e) {
    show_error_screen(t, e, trainer_error_texts);
    draw_reading_report(t, v);
  }
}

// F2: the store. A disk in the drive that does not hold the student's file
// (the stick taken out, an empty folder) shows the error of a file not
// present, with nothing written; then the report is drawn again, so that
// the student can put the disk back and store again.
bool stored(Trainer& t, const ReportValues& v) {
  try {
    store_report(t, v);
  } catch (const PcError& e) {
    if (e.code() != err::file_not_found) throw;
    show_error_screen(t, e, trainer_error_texts);
    draw_reading_report(t, v);
    return false;
  }
  return true;
}

// The report on the screen, for its keys.
struct ShownReport {
  Trainer& t;
  const ReportValues& v;
};

AfterKey print_key(ShownReport& r) {
  print_report(r.t, r.v);
  return AfterKey::stay;
}
AfterKey store_key(ShownReport& r) { return stored(r.t, r.v) ? AfterKey::leave : AfterKey::stay; }
// Esc leaves without storing once the student says so.
AfterKey leave_key(ShownReport& r) { return yes_to(r.t, leave_unstored_question) ? AfterKey::leave : AfterKey::stay; }

}  // namespace

void draw_reading_report(Trainer& t, const ReportValues& v) {
  clear_work_rows(t, 4, 24);
  command_keys_prompt(t);
  clear_key_help_line(t);
  draw_title(t, v);
  print_at(t, 6, 3, "NAME: " + t.student.name);
  print_at(t, 6, 65, "DATE: " + t.todays_date);
  print_at(t, 8, 2, heading(" READING SPEED RESULTS "));
  print_at(t, 10, 25, "READING NUMBER: " + v.label);
  for (const SpeedRow& r : speed_rows)
    print_at(t, r.row, r.col, std::string(r.label) + v.*r.figure + std::string(r.percent ? "%" : speed_unit_label));
  print_at(t, 17, 2, heading(" COMPREHENSION RESULTS "));
  draw_comprehension(t, v);
}

void reading_report(Trainer& t, const ReportValues& v) {
  const KeyBinding<ShownReport> bindings[] = {{keys::f6, print_key}, {keys::f2, store_key}, {keys::esc, leave_key}};
  ShownReport shown{t, v};
  draw_reading_report(t, v);
  do {
    command_keys_prompt(t);
    show_key_help_line(t, KeyHelp::report);
  } while (run_bound_key(bindings, shown, key_wait(t)) == AfterKey::stay);
  clear_prompt_line(t);
}

void store_report(Trainer& t, const ReportValues& v) {
  // The kind's best and counter change as the disk holds them at the store:
  // a best another program stored meanwhile is raised only when beaten.
  append_progress_record(t, record_of(v), [&v](StudentRecord& s) {
    if (v.new_best && *v.new_best > s.*best_speed_of(v.kind)) s.*best_speed_of(v.kind) = *v.new_best;
    if (v.raises_counter) s.*counter_of(v.kind) += 1;
  });
}

}  // namespace kestrave
