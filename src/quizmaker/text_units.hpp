// A reading's text cut into what the questions are made of: its words
// (each with the word proper, without the punctuation around it, and the
// screen line it stands on) and its sentences.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "disks/reading_source.hpp"

namespace kestrave::quizmaker {

struct Token {
  std::string text;              // as it stands in the reading: "'Victor's,"
  std::string before;            // what goes before the word proper: "'"
  std::string word;              // the word proper: "Victor"
  std::string after;             // what comes after it: "'s,"
  std::string lower;             // the word proper in lower case: "victor"
  std::size_t line = 0;          // its line as the reading is shown, 60 characters wide, from 0
  bool starts_sentence = false;  // first of its sentence, or first after a colon or an opening quote
};

struct Sentence {
  std::size_t first = 0;  // token indices
  std::size_t end = 0;
};

struct TextUnits {
  std::vector<Token> tokens;
  std::vector<Sentence> sentences;
  std::size_t lines = 0;  // the lines the reading is shown in
};

// A sentence ends at a word ending in ".", "!" or "?" (before closing
// quotes and brackets) that is no abbreviation or initial, and at the end
// of a paragraph.
TextUnits text_units(const readings_disk::ReadingSource& source);

// Whether a byte is a letter of a word: ASCII letters and the PC's own
// letters (bytes 128 and up); digits count for numbers.
bool is_word_char(char c);

std::string lower_case(std::string text);

}  // namespace kestrave::quizmaker
