// The word and phrase material the lists are made from, kept as text files
// in material/: graded words, groups of look-alike words, phrase word
// classes and phrase templates. Loading checks the material and names the
// file and line of anything wrong in it.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrave::disk_maker {

struct MaterialError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline constexpr int word_grades = 10;
inline constexpr int shortest_phrase = 2;
inline constexpr int longest_phrase = 5;

using Words = std::vector<std::string>;

struct Material {
  std::vector<Words> grades;  // grades[0] is grade 1, the easiest
  std::vector<Words> lookalike_groups;
  std::map<std::string, Words> phrase_classes;  // "NOUN" -> its words, easiest first
  // By word count: each template a list of words, capitals naming a class.
  std::map<int, std::vector<Words>> phrase_templates;
};

// Reads words.txt, lookalikes.txt, phrase_words.txt and
// phrase_templates.txt from the folder.
Material load_material(const std::string& folder);

// Whether a template word names a class (it is in capitals).
bool is_class_name(const std::string& word);

}  // namespace kestrave::disk_maker
