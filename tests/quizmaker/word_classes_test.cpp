// The word classes a blank and its wrong choices share, found with
// WordNet and the word before, on a small text that holds each class.
#include "quizmaker/word_classes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disks/reading_source.hpp"

namespace kestrave::quizmaker {
namespace {

// Runs the text through the same steps as a real reading, parsing, splitting into tokens and
// classifying, then pairs each token with its class name. Classes are matched to tokens by index,
// so classify must give one entry for each token, in the same order.
std::vector<std::pair<std::string, std::string>> classes_of(const std::string& text) {
  const readings_disk::ReadingSource source = readings_disk::parse_plain_reading("classes.txt", text);
  const TextUnits units = text_units(source);
  const std::vector<ClassifiedWord> classes = classify(units);
  std::vector<std::pair<std::string, std::string>> out;
  for (std::size_t i = 0; i < units.tokens.size(); ++i)
    out.emplace_back(units.tokens[i].word, std::string(class_name(classes[i].word_class)));
  return out;
}

// The whole list is compared, so a missing, extra or reordered token fails as well as a wrong
// class. Tokens keep their capitals and lose their punctuation: "morning." is expected as
// "morning".
TEST(WordClasses, EachWordOfATextGetsItsClassFromWordNetAndTheWordBefore) {
  // The sentences set like forms side by side: "mixed" after "had" is a past participle, "smelled"
  // after "bread" a past verb, and "baked" after "Nina" gets no class. "four" and "12" are both
  // numbers, so spelling and digits count alike.
  const auto classes = classes_of(
      "Victor had mixed the dough at four in the morning. Nina baked 12 loaves and the warm bread smelled of "
      "yeast. She is walking to the bakery, where Victor sells cakes. They will bake again, said Nina. How do "
      "bakers know? It is the steam that gives the crust its shine.");
  // clang-format off
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Victor", "name"}, {"had", "none"}, {"mixed", "past participle"}, {"the", "none"}, {"dough", "noun"},
      {"at", "none"}, {"four", "number"}, {"in", "none"}, {"the", "none"}, {"morning", "noun"}, {"Nina", "name"},
      {"baked", "none"}, {"12", "number"}, {"loaves", "plural noun"}, {"and", "none"}, {"the", "none"},
      {"warm", "adjective"}, {"bread", "noun"}, {"smelled", "verb, past"}, {"of", "none"}, {"yeast", "noun"},
      {"She", "none"}, {"is", "none"}, {"walking", "verb, -ing"}, {"to", "none"}, {"the", "none"}, {"bakery", "noun"},
      {"where", "none"}, {"Victor", "name"}, {"sells", "verb, -s"}, {"cakes", "plural noun"}, {"They", "none"},
      {"will", "none"}, {"bake", "verb"}, {"again", "none"}, {"said", "verb, past"}, {"Nina", "name"},
      {"How", "none"}, {"do", "none"}, {"bakers", "plural noun"}, {"know", "verb"}, {"It", "none"},
      {"is", "none"}, {"the", "none"}, {"steam", "noun"}, {"that", "none"}, {"gives", "verb, -s"}, {"the", "none"},
      {"crust", "noun"}, {"its", "none"}, {"shine", "noun"},
  };
  // clang-format on

  EXPECT_EQ(classes, expected);
}

}  // namespace
}  // namespace kestrave::quizmaker
