// A quiz as its writer keeps it: ten blocks separated by empty lines, each
// exactly "Q: " and the first question line, "Q: " and the second (which
// may be empty), five "A: " answer lines and "RIGHT: " with the number of
// the right answer. The quiz screen puts question lines at column 5 and
// answers at column 10 of an 80-column screen, which bounds their lengths.
// A line that begins with "#" is a note for the writer and is passed over.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "disks/source_lines.hpp"

namespace kestrave::readings_disk {

inline constexpr std::size_t quiz_questions = 10;
inline constexpr std::size_t quiz_answers = 5;
inline constexpr std::size_t question_line_chars = 75;
inline constexpr std::size_t answer_chars = 70;

struct QuizQuestion {
  std::array<std::string, 2> lines;
  std::array<std::string, quiz_answers> answers;
  int right = 0;  // 1 to 5
};

using QuizSource = std::array<QuizQuestion, quiz_questions>;

// Throws SourceError (file and line) for a quiz that is not ten blocks of
// eight lines, a line without its "Q:", "A:" or "RIGHT:" label, an empty
// first question line or answer, a line too long for the quiz screen, or
// a right answer other than 1 to 5. The text after a label's blank is
// kept exactly, blanks included.
QuizSource parse_quiz_source(std::string_view file, std::string_view text,
                             SourceCharacters characters = SourceCharacters::ascii);

// A quiz in the form above, blocks separated by empty lines, each line
// ended by a line feed: what parse_quiz_source takes back.
std::string quiz_source_text(const QuizSource& quiz);

}  // namespace kestrave::readings_disk
