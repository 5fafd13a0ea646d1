// Cloze items: a sentence of the reading, cut at a clause boundary to fit
// the quiz screen's two question lines, with one word that carries its
// meaning blanked as "_____", and four wrong choices from the same
// reading, of the same word class, none of which fits the sentence: put
// in the blank, a wrong choice never makes three words in a row that the
// reading holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "quizmaker/text_units.hpp"
#include "quizmaker/word_classes.hpp"

namespace kestrave::quizmaker {

inline constexpr const char* blank_mark = "_____";
inline constexpr std::size_t wrong_choices = 4;

struct ClozeItem {
  std::size_t sentence = 0;  // index into TextUnits::sentences
  std::size_t token = 0;     // the blanked word, index into TextUnits::tokens
  WordClass word_class = WordClass::none;
  std::string answer;                // as the reading has it ("Victor", "4", "dough")
  std::string lemma;                 // its base form, lower case
  std::vector<std::string> wrong;    // wrong_choices of them
  std::array<std::string, 2> lines;  // the question, the second line perhaps empty
};

// For every sentence that has one, its best item: a name or a number
// before a noun, a noun before a verb, a verb before an adjective, and
// among equals the one the seed picks. Never a word on the reading's first
// or last line, never one its sentence repeats. In the text's order.
std::vector<ClozeItem> cloze_items(const TextUnits& units, const std::vector<ClassifiedWord>& classes,
                                   std::uint64_t seed);

// A number the same text always gives: for the choices among equals.
std::uint64_t mixed(std::uint64_t seed, std::string_view text);

}  // namespace kestrave::quizmaker
