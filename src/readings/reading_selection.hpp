// Choosing a reading and its quiz, and loading them from the readings disk
// in drive A. Files are named from the numbers' values ("07" opens r7 and
// q7-1), the screens show the numbers as typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "readings/reading_choice.hpp"
#include "readings/reading_files.hpp"
#include "shell/run_state.hpp"

namespace kestrave {

struct ReadingRange {
  int first;
  int last;
  std::string_view question;
  int field_col;
};

inline constexpr ReadingRange on_screen_readings{1, 10, "ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)", 61};
inline constexpr ReadingRange manual_readings{11, 20, "ENTER THE SELECTED READING NUMBER?(11-20)", 46};

// The reading number, the quiz number and the readings disk; nothing (the
// prompt line cleared, no file opened) when the student pressed Esc. The
// quiz number is asked only when the reading's quizzes are in drive A: a
// reading with neither comes back self-rated.
std::optional<ReadingChoice> select_reading(Trainer& t, const ReadingRange& range);

// Whether quiz 1 or quiz 2 of the reading is in drive A.
bool quizzes_on_disk(Trainer& t, int reading_number);

std::string reading_file_name(const ReadingChoice& choice);
std::string quiz_file_name(const ReadingChoice& choice);

// "LOADING IN QUIZ 1 FOR READING NUMBER 7" at (2, 21).
void show_quiz_loading(Trainer& t, const ReadingChoice& choice);

// The loaders, refusing (PcError 13) what the trainer could not run on: a
// quiz whose correct answer is not a whole number 1 to 5, a word count W
// that is not a whole number 1 to 99999 (a line of a huge W would stay on
// the screen for ever).
Quiz load_checked_quiz(Trainer& t, const ReadingChoice& choice);
OnScreenReading load_checked_reading(Trainer& t, const ReadingChoice& choice);
ManualWordCount load_checked_word_count(Trainer& t, const ReadingChoice& choice);
void check_quiz_answers(const Quiz& quiz);
void check_word_count(double words, const std::string& shown);

}  // namespace kestrave
