/*
 * Asks for a reading and its quiz, turns the typed numbers into a ReadingChoice, and loads the
 * chosen files with their contents checked. select_reading comes first, because the file names are
 * built from the numbers it has verified. Each loader then reads its file and checks it in one
 * step, so a caller gets either usable data or a PcError. The typed texts are kept beside the
 * values for the screens and messages.
 */
#include "readings/reading_selection.hpp"

#include <cmath>

#include "platform/keys.hpp"
#include "platform/pc_error.hpp"
#include "readings/reading_list.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/field_input.hpp"
#include "shell/key_help.hpp"
#include "shell/number_form.hpp"
#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

constexpr std::string_view reading_number_key_help = "<Esc> MENU  <F1> LIST OF READINGS";

// Both ends belong to the range; 2.5 fails because its floor is 2.
bool is_whole_in(double value, double first, double last) {
  return value >= first && value <= last && std::floor(value) == value;
}

// A number typed into a field: its value when whole and in range.
std::optional<int> whole_in(const std::string& text, int first, int last) {
  const double value = text_value(text);
  if (!is_whole_in(value, first, last)) return std::nullopt;
  // The range test above comes first, so the conversion to int cannot overflow or lose a fraction.
  return static_cast<int>(value);
}

}  // namespace

std::optional<ReadingChoice> select_reading(Trainer& t, const ReadingRange& range) {
  ReadingChoice choice;
  for (;;) {
    // Written on each pass, because the list shown on F1 clears the key help and the prompt.
    show_key_help(t, reading_number_key_help);
    prompt_position(t);
    t.screen().print(range.question);
    const std::string typed = field_entry(t, 2, range.field_col, 2, keys::f1).text;
    // field_entry hands back Esc and F1 in place of a typed text, so both are tested before the
    // text is read as a number.
    if (typed == keys::esc) {
      clear_prompt_line(t);
      return std::nullopt;
    }
    if (typed == keys::f1) {
      show_reading_list(t, range);
      continue;
    }
    // Any other answer falls through and the question is asked again: for 11 to 20, "10" repeats
    // it and "15" is taken.
    if (const auto n = whole_in(typed, range.first, range.last)) {
      choice.reading_text = typed;
      choice.reading_number = *n;
      break;
    }
  }
  show_key_help_line(t, KeyHelp::esc_menu);
  // When this is true the loop below is skipped, leaving quiz_text empty and quiz_number 0.
  choice.self_rated = !quizzes_on_disk(t, choice.reading_number);
  while (!choice.self_rated) {
    const std::string typed = quiz_number_prompt(t);
    if (typed == keys::esc) {
      clear_prompt_line(t);
      return std::nullopt;
    }
    if (const auto n = whole_in(typed, 1, 2)) {
      choice.quiz_text = typed;
      choice.quiz_number = *n;
      break;
    }
  }
  // Esc here drops the numbers already entered, so the caller never holds a choice without this
  // step done.
  if (!readings_disk_prompt(t)) {
    clear_prompt_line(t);
    return std::nullopt;
  }
  return choice;
}

bool quizzes_on_disk(Trainer& t, int reading_number) {
  Drives& drives = t.machine.drives();
  const std::string stem = "q" + std::to_string(reading_number) + "-";
  return drives.exists(stem + "1") || drives.exists(stem + "2");
}

std::string reading_file_name(const ReadingChoice& choice) { return "r" + std::to_string(choice.reading_number); }

// Reading 12 with quiz 2 gives "q12-2". A self-rated choice still has quiz number 0 and names no
// quiz file, so callers must test self_rated first.
std::string quiz_file_name(const ReadingChoice& choice) {
  return "q" + std::to_string(choice.reading_number) + "-" + std::to_string(choice.quiz_number);
}

void show_quiz_loading(Trainer& t, const ReadingChoice& choice) {
  clear_prompt_line(t);
  print_at(t, 2, 21, "LOADING IN QUIZ " + choice.quiz_text + " FOR READING NUMBER " + choice.reading_text);
}

void check_quiz_answers(const Quiz& quiz) {
  for (std::size_t q = 1; q <= quiz_items / quiz_block_items; ++q) {
    // The answer is the last of the 8 items in a question's block: question 3 has item 24, at
    // index 23.
    const std::string& answer = quiz[q * quiz_block_items - 1];
    if (!is_number_text(answer) || !is_whole_in(text_value(answer), 1, 5))
      raise_pc_error(err::type_mismatch, Location::quiz_answer,
                     "item " + std::to_string(q * quiz_block_items) + ", question " + std::to_string(q) +
                         "'s correct answer \"" + answer.substr(0, 20) + "\", is not 1 to 5");
  }
}

// words alone decides; shown is only quoted in the message, cut to 20 characters. 0 and 250.5 are
// refused, 99999 passes.
void check_word_count(double words, const std::string& shown) {
  if (!is_whole_in(words, 1, 99999))
    raise_pc_error(err::type_mismatch, Location::word_count_range,
                   "the word count \"" + shown.substr(0, 20) + "\" is not a whole number 1 to 99999");
}

Quiz load_checked_quiz(Trainer& t, const ReadingChoice& choice) {
  const std::string name = quiz_file_name(choice);
  return loading_file(name, [&] {
    Quiz quiz = load_quiz(t.machine.drives(), name);
    // Checked inside the function given to loading_file, so a wrong answer is raised in the same
    // place as a failed load.
    check_quiz_answers(quiz);
    return quiz;
  });
}

OnScreenReading load_checked_reading(Trainer& t, const ReadingChoice& choice) {
  const std::string name = reading_file_name(choice);
  return loading_file(name, [&] {
    OnScreenReading reading = load_on_screen_reading(t.machine.drives(), name);
    // The loaded reading keeps no text of its count, so the message gets one made from the value;
    // a manual count has its own text.
    check_word_count(reading.head.words, file_number_text(reading.head.words));
    return reading;
  });
}

ManualWordCount load_checked_word_count(Trainer& t, const ReadingChoice& choice) {
  const std::string name = reading_file_name(choice);
  return loading_file(name, [&] {
    ManualWordCount count = load_manual_word_count(t.machine.drives(), name);
    check_word_count(count.value, count.text);
    return count;
  });
}

}  // namespace kestrave
