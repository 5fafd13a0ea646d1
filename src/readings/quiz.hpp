// The quiz after a reading: ten questions of five answers each, one key
// for each answer, the verdict, and the number of right answers.
#pragma once

#include <string>

#include "readings/reading_files.hpp"
#include "shell/run_state.hpp"

namespace kestrave {

struct QuizResult {
  float correct = 0;  // the number answered right
  // The key that acknowledged the last verdict.
  std::string closing_key;
};

// Gives the ten questions of a quiz. reading_text and quiz_text are the
// numbers as the student typed them.
QuizResult give_quiz(Trainer& t, const Quiz& quiz, const std::string& reading_text, const std::string& quiz_text);

}  // namespace kestrave
