#include "readings/off_computer.hpp"

#include <string>

#include "platform/keys.hpp"
#include "readings/quiz.hpp"
#include "readings/reading_report.hpp"
#include "readings/reading_selection.hpp"
#include "readings/report_preparation.hpp"
#include "readings/self_rating.hpp"
#include "readings/text_measure.hpp"
#include "shell/key_help.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"
#include "shell/shared_texts.hpp"
#include "skills/exercise_timing.hpp"

namespace kestrave {

namespace {

// The off-computer readings run until F4: 80 hours.
constexpr double stage_minutes = 4800;

std::string in_six(const std::string& text) {
  return text.size() < 6 ? std::string(6 - text.size(), ' ') + text : text;
}

// A word count as the file holds it, or its value when that text would not
// fit its place.
std::string shown_count(const ManualWordCount& count) {
  return count.text.size() <= 6 ? count.text : file_number_text(count.value);
}

float timed_reading(Trainer& t) {
  clock_line(t);
  return timed_stage(t, stage_minutes, StageStop::by_clock_seconds);
}

// Y for the manual, N for another text; nothing on Esc.
std::optional<bool> from_the_manual(Trainer& t) {
  show_key_help_line(t, KeyHelp::esc_menu);
  for (;;) {
    prompt_position(t);
    t.screen().print("HAVE YOU SELECTED A READING FROM THE MANUAL?(Y/N)");
    const std::string key = key_wait(t);
    if (key == keys::esc) return std::nullopt;
    if (key == "Y" || key == "y") return true;
    if (key == "N" || key == "n") return false;
  }
}

// With no student file open the results cannot be stored: said before the
// reading, so that the student can leave before the work is done.
bool goes_on_without_file(Trainer& t) {
  if (t.file_open_flag == 1) return true;
  show_key_help_line(t, KeyHelp::esc_menu);
  return yes_to(t, "NO DATA FILE IS OPEN: THE RESULTS CANNOT BE STORED. GO ON?(Y/N)");
}

}  // namespace

std::optional<ReportValues> manual_reading(Trainer& t) {
  show_key_help_line(t, KeyHelp::esc_menu);
  clear_work_rows(t, 4, 24);
  print_at(t, 4, 22, "* OFF-LINE READINGS IN THE MANUAL *");
  const std::optional<ReadingChoice> choice = select_reading(t, manual_readings);
  if (!choice) return std::nullopt;
  std::optional<Quiz> quiz;
  if (choice->self_rated) {
    clear_prompt_line(t);
  } else {
    show_quiz_loading(t, *choice);
    quiz = load_checked_quiz(t, *choice);
  }
  const ManualWordCount count = load_checked_word_count(t, *choice);
  clear_work_rows(t, 5, 24);
  print_at(t, 9, 29, "READING NUMBER: " + in_six(choice->reading_text));
  print_at(t, 13, 27, "WORDS IN READING: " + in_six(shown_count(count)));
  if (quiz) print_at(t, 17, 32, "QUIZ NUMBER: " + in_six(choice->quiz_text));
  const float seconds = timed_reading(t);
  if (!quiz) {
    const int percent = self_rating(t);
    return prepare_manual_report(t.student, *choice, static_cast<float>(count.value), seconds,
                                 static_cast<float>(percent));
  }
  const QuizResult result = give_quiz(t, *quiz, choice->reading_text, choice->quiz_text);
  // Esc on the last verdict leaves without a report, once the student has
  // said so; any other answer goes on to the report.
  if (result.closing_key == keys::esc && yes_to(t, leave_unstored_question)) return std::nullopt;
  return prepare_manual_report(t.student, *choice, static_cast<float>(count.value), seconds, result.correct);
}

ReportValues non_manual_reading(Trainer& t) {
  clear_work_rows(t, 4, 24);
  print_at(t, 4, 20, "* OFF-LINE READINGS NOT FROM THE MANUAL *");
  const float words = text_measure_entry(t);
  const float seconds = timed_reading(t);
  const int percent = self_rating(t);
  return prepare_counted_report(t.student, ExerciseKind::non_manual, words, seconds, percent);
}

void off_computer(Trainer& t) {
  if (!goes_on_without_file(t)) return;
  const std::optional<bool> manual = from_the_manual(t);
  std::optional<ReportValues> values;
  if (manual) values = *manual ? manual_reading(t) : non_manual_reading(t);
  clear_prompt_line(t);
  if (!values) return;
  reading_report(t, *values);
  clear_prompt_line(t);
}

}  // namespace kestrave
