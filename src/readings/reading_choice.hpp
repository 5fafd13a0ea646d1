// The reading and the quiz the student chose: the numbers as typed (the
// screens show them so) and their values (which name the files). A reading
// whose quizzes are not on the disk (a student's own text) is self-rated:
// it has no quiz number, and the self-rating stands in for the quiz.
#pragma once

#include <string>

namespace kestrave {

struct ReadingChoice {
  std::string reading_text;
  std::string quiz_text;
  int reading_number = 0;
  int quiz_number = 0;
  bool self_rated = false;
};

}  // namespace kestrave
