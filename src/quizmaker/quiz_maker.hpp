// The two ten-question quizzes of a student's own reading, made from the
// reading itself: cloze items of its own sentences, taken from each third
// of it in the text's order, the two quizzes sharing none, the right
// answers spread over the five keys two to a key. The same text always
// gives the same quizzes.
#pragma once

#include <array>
#include <stdexcept>
#include <vector>

#include "disks/quiz_source.hpp"
#include "disks/reading_source.hpp"
#include "quizmaker/cloze_items.hpp"
#include "quizmaker/text_units.hpp"

namespace kestrave::quizmaker {

inline constexpr int made_quizzes = 2;

// A text with too few sentences to question (a list, a poem, a short
// note): the reason, for the student.
class NoQuizError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct QuizMaking {
  TextUnits units;
  std::array<std::vector<ClozeItem>, made_quizzes> items;  // each quiz's, in its order
  std::array<readings_disk::QuizSource, made_quizzes> quizzes;
};

// Throws NoQuizError for a text that does not give twenty items with at
// least two from each third for each quiz, and LexiconError when WordNet
// cannot be opened.
QuizMaking make_quizzes(const readings_disk::ReadingSource& source);

}  // namespace kestrave::quizmaker
