/*
 * Takes the student through one on-screen reading, from the choice of the reading to the report.
 * The quiz and the text are loaded before the form is asked for, and nothing is timed until both
 * are in memory. Either form of reading gives back speed samples, which meet the quiz score or the
 * self-rating in the report values. Esc at the choice of form ends the exercise with no report.
 */
#include "readings/on_computer.hpp"

#include <optional>

#include "platform/keys.hpp"
#include "readings/full_page_reading.hpp"
#include "readings/quiz.hpp"
#include "readings/reading_report.hpp"
#include "readings/reading_selection.hpp"
#include "readings/self_rating.hpp"
#include "readings/window_reading.hpp"
#include "shell/key_help.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

enum class ReadingForm { window, full_page };

// W or F; nothing on Esc.
std::optional<ReadingForm> reading_form(Trainer& t) {
  // A key other than W, F or Esc asks again, with the help line and the prompt drawn anew.
  for (;;) {
    show_key_help_line(t, KeyHelp::esc_menu);
    prompt_position(t);
    t.screen().print("DO YOU WANT TO READ USING A WINDOW OR A FULL PAGE OF TEXT?(W/F)");
    const std::string key = key_wait(t);
    if (key == keys::esc) {
      clear_prompt_line(t);
      return std::nullopt;
    }
    if (key == "W" || key == "w") return ReadingForm::window;
    if (key == "F" || key == "f") return ReadingForm::full_page;
  }
}

// The quiz first (when the reading has one), so that a missing or broken
// quiz is found before the student reads; then the reading.
OnScreenReading load_reading(Trainer& t, const ReadingChoice& choice) {
  clear_prompt_line(t);
  print_at(t, 2, 26, "LOADING IN READING NUMBER " + choice.reading_text);
  clear_key_help_line(t);
  return load_checked_reading(t, choice);
}

}  // namespace

void on_computer(Trainer& t) {
  show_key_help_line(t, KeyHelp::esc_menu);
  clear_work_rows(t, 4, 24);
  const std::optional<ReadingChoice> choice = select_reading(t, on_screen_readings);
  if (!choice) return;
  // Stays empty for a self-rated reading; further down, its being empty is what selects the
  // self-rating.
  std::optional<Quiz> quiz;
  if (!choice->self_rated) {
    show_quiz_loading(t, *choice);
    clear_key_help_line(t);
    quiz = load_checked_quiz(t, *choice);
  }
  const OnScreenReading reading = load_reading(t, *choice);
  const std::optional<ReadingForm> form = reading_form(t);
  if (!form) return;
  const SpeedSamples samples =
      *form == ReadingForm::window ? window_reading(t, reading) : full_page_reading(t, reading);
  clear_prompt_line(t);
  // The two results differ in scale: the quiz gives the number right, 0 to 10, the self-rating a
  // percent.
  const float result =
      quiz ? give_quiz(t, *quiz, choice->reading_text, choice->quiz_text).correct : static_cast<float>(self_rating(t));
  reading_report(t, prepare_on_screen_report(t.student, *choice, samples, result));
  clear_prompt_line(t);
}

}  // namespace kestrave
