// The module of the quiz maker's look-ups in WordNet. kvdisk's own
// lexical_readings forwards to it (wordnet_stub.cpp); the tests and the
// fuzz targets link the look-up itself.
#pragma once

#include <string_view>
#include <vector>

#include "modules/module_loader.hpp"
#include "quizmaker/lexicon.hpp"

namespace kestrave::modules {

struct WordnetTable {
  TableStamp stamp;
  std::vector<quizmaker::LexicalReading> (*lexical_readings)(std::string_view lower_word);
};

inline constexpr std::string_view wordnet_file = "kestrave_wordnet.so";
inline constexpr const char* wordnet_entry = "kestrave_wordnet_table";
inline constexpr std::string_view wordnet_use = "the word classes of the quizzes (WordNet)";

}  // namespace kestrave::modules
