// The reading and the quiz the student chose: the numbers as typed (the
// screens show them so) and their values (which name the files).
#pragma once

#include <string>

namespace kestrave {

struct ReadingChoice {
  std::string reading_text;
  std::string quiz_text;
  int reading_number = 0;
  int quiz_number = 0;
};

}  // namespace kestrave
