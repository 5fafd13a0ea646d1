// The word class of every word of a reading, as a blank and its wrong
// choices must share it: found with WordNet (Debian's wordnet-base, read
// through the library of wordnet-dev): which parts of speech a word can
// be, its base form (Morphy), and how often each was met in WordNet's
// tagged texts; the word before it decides between them where it can
// ("the" before a noun, "had" before a past participle). A name is a word
// in capitals inside a sentence, a number a figure or a number word.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "quizmaker/text_units.hpp"

namespace kestrave::quizmaker {

enum class WordClass {
  none,  // a function word, an adverb, or a word whose class is in doubt
  name,
  number,
  noun,
  plural_noun,
  verb,  // the plain form: "walk"
  verb_s,
  verb_past,
  past_participle,
  verb_ing,
  adjective,
};

// "plural noun", "past participle": the class as the tests and the
// checks name it.
std::string_view class_name(WordClass c);

// The lexical database cannot be opened (wordnet-base not installed).
class LexiconError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ClassifiedWord {
  WordClass word_class = WordClass::none;
  std::string lemma;  // the base form, lower case ("dog" of "dogs"); the word itself for names and numbers
};

// One class for each token. Throws LexiconError when WordNet's files
// cannot be opened.
std::vector<ClassifiedWord> classify(const TextUnits& units);

}  // namespace kestrave::quizmaker
