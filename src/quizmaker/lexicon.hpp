// What WordNet knows of one word: each part of speech it can be, with its
// base form and how often that sense was met in WordNet's tagged texts.
// The only file that calls the WordNet library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrave::quizmaker {

enum class PartOfSpeech { noun, verb, adjective, adverb };

struct LexicalReading {
  PartOfSpeech part = PartOfSpeech::noun;
  std::string base;        // the word itself, or the base form Morphy found
  bool inflected = false;  // base differs from the word: a plural, a past, a comparative
  int weight = 1;          // 1 + the base's tagged senses in this part of speech
};

// The readings of a lower-case word of letters (and inner hyphens) of at
// most 30 characters; none for anything else. Opens WordNet's files on
// the first call and throws LexiconError (word_classes.hpp) if it cannot.
std::vector<LexicalReading> lexical_readings(std::string_view lower_word);

}  // namespace kestrave::quizmaker
