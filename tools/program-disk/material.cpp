/*
 * Turns four text files into one Material and throws MaterialError at the first broken rule.
 * read_lines drops blank and comment lines and splits the rest into an optional key and words;
 * each reader then applies the rules of its own file while it gathers the words. Rules about a
 * whole file, such as the least number of words in a grade, are tested after its last line, since
 * a grade or class may be spread over several lines. load_material reads the phrase classes before
 * the templates, because the templates are checked against them.
 */
#include "material.hpp"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace kestrave::disk_maker {

namespace {

struct Line {
  int number;
  std::string key;  // before the colon; empty for a line without one
  Words words;
};

[[noreturn]] void fail(const std::string& file, int line, const std::string& what) {
  throw MaterialError(file + (line > 0 ? " line " + std::to_string(line) : std::string()) + ": " + what);
}

// The lines of a material file that are not blank or comments.
std::vector<Line> read_lines(const std::string& folder, const std::string& file, bool keyed) {
  std::ifstream in(folder + "/" + file, std::ios::binary);
  if (!in) fail(file, 0, "cannot be read");
  std::vector<Line> lines;
  std::string text;
  // The number goes up for skipped lines too, so that a message gives the line as an editor shows
  // it.
  for (int number = 1; std::getline(in, text); ++number) {
    // The file is read as raw bytes, so a line ending in CR LF still has its CR here.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const auto first = text.find_first_not_of(" \t");
    // Only a # that comes first on a line starts a comment. Further along it is read as a word,
    // which the readers refuse.
    if (first == std::string::npos || text[first] == '#') continue;
    Line line{number, "", {}};
    std::string rest = text;
    if (keyed) {
      const auto colon = text.find(':');
      if (colon == std::string::npos) fail(file, number, "a line needs a name and a colon before its words");
      std::istringstream key(text.substr(0, colon));
      // Reading the key as a word drops the blanks around it, so " 3 : cat" gives "3". With
      // nothing before the colon the key stays empty, and each keyed reader refuses that.
      key >> line.key;
      rest = text.substr(colon + 1);
    }
    std::istringstream words(rest);
    for (std::string w; words >> w;) line.words.push_back(w);
    if (line.words.empty()) fail(file, number, "no words on the line");
    lines.push_back(std::move(line));
  }
  return lines;
}

bool all_in(const std::string& w, char low, char high) {
  // Plain character ranges keep the result free of the locale. The empty test is needed because
  // all_of is true for an empty string.
  return !w.empty() && std::all_of(w.begin(), w.end(), [low, high](char c) { return c >= low && c <= high; });
}
bool is_lower_word(const std::string& w) { return all_in(w, 'a', 'z'); }
bool is_digits(const std::string& w) { return all_in(w, '0', '9'); }

void check_lower_word(const std::string& file, int line, const std::string& w) {
  if (!is_lower_word(w)) fail(file, line, "\"" + w + "\" is not a word of lower-case letters");
}

std::vector<Words> read_grades(const std::string& folder) {
  const std::string file = "words.txt";
  std::vector<Words> grades(word_grades);
  std::set<std::string> seen;
  for (const Line& line : read_lines(folder, file, true)) {
    int grade = 0;
    // At most two digits go to stoi, so it can neither throw nor overflow. Any other key leaves
    // the grade at 0, which the range test below refuses.
    if (is_digits(line.key) && line.key.size() <= 2) grade = std::stoi(line.key);
    if (grade < 1 || grade > word_grades) fail(file, line.number, "the grade must be 1 to 10");
    for (const std::string& w : line.words) {
      check_lower_word(file, line.number, w);
      // The set spans all grades, so a word belongs to one grade only and cannot become a target
      // again in the lists of another.
      if (!seen.insert(w).second) fail(file, line.number, "\"" + w + "\" stands twice");
      grades[static_cast<std::size_t>(grade - 1)].push_back(w);
    }
  }
  // Two word lists draw their targets from each grade without repeats, so a grade must hold enough
  // for both.
  for (std::size_t g = 0; g < grades.size(); ++g)
    if (grades[g].size() < 40) fail(file, 0, "grade " + std::to_string(g + 1) + " needs at least 40 words");
  return grades;
}

std::vector<Words> read_groups(const std::string& folder) {
  const std::string file = "lookalikes.txt";
  std::vector<Words> groups;
  for (const Line& line : read_lines(folder, file, false)) {
    for (const std::string& w : line.words) check_lower_word(file, line.number, w);
    if (line.words.size() < 2) fail(file, line.number, "a group needs two words or more");
    groups.push_back(line.words);
  }
  return groups;
}

std::map<std::string, Words> read_classes(const std::string& folder) {
  const std::string file = "phrase_words.txt";
  static const std::set<std::string> known = {"THING", "PLACE", "ADJ", "VERB", "MOVE", "PREP", "PART"};
  std::map<std::string, Words> classes;
  for (const Line& line : read_lines(folder, file, true)) {
    if (known.count(line.key) == 0) fail(file, line.number, "unknown class \"" + line.key + "\"");
    // A class may go on over several lines. The words keep the order of the file, which matters:
    // the phrase maker uses a share of each class from its front.
    Words& words = classes[line.key];
    for (const std::string& w : line.words) {
      check_lower_word(file, line.number, w);
      if (std::find(words.begin(), words.end(), w) != words.end())
        fail(file, line.number, "\"" + w + "\" stands twice in " + line.key);
      words.push_back(w);
    }
  }
  // Indexing makes an empty entry for a class the file never names, so a missing class is reported
  // as too small. Afterwards all the known classes are present for the lookups with at().
  for (const std::string& name : known)
    if (classes[name].size() < 8) fail(file, 0, "class " + name + " needs at least 8 words");
  return classes;
}

std::map<int, std::vector<Words>> read_templates(const std::string& folder,
                                                 const std::map<std::string, Words>& classes) {
  const std::string file = "phrase_templates.txt";
  std::map<int, std::vector<Words>> templates;
  for (const Line& line : read_lines(folder, file, true)) {
    // A key that is not a single digit counts as 0 and fails the range test; "3" gives '3' - '0' =
    // 3.
    const int count = is_digits(line.key) && line.key.size() == 1 ? line.key[0] - '0' : 0;
    if (count < shortest_phrase || count > longest_phrase) fail(file, line.number, "the word count must be 2 to 5");
    if (static_cast<int>(line.words.size()) != count)
      fail(file, line.number, "the template does not have " + std::to_string(count) + " words");
    bool has_slot = false;
    for (const std::string& w : line.words) {
      if (is_class_name(w)) {
        if (classes.count(w) == 0) fail(file, line.number, "unknown class \"" + w + "\"");
        has_slot = true;
      } else {
        check_lower_word(file, line.number, w);
      }
    }
    // A phrase variant is often made by changing a word that came from a class. A template of
    // fixed words alone would leave nothing to pick from.
    if (!has_slot) fail(file, line.number, "a template needs a class word");
    templates[count].push_back(line.words);
  }
  // The phrase lists ask for each length from 2 to 5 with at(), so none may be without a template.
  for (int count = shortest_phrase; count <= longest_phrase; ++count)
    if (templates[count].empty()) fail(file, 0, "no template of " + std::to_string(count) + " words");
  return templates;
}

}  // namespace

bool is_class_name(const std::string& word) { return all_in(word, 'A', 'Z'); }

Material load_material(const std::string& folder) {
  Material m;
  m.grades = read_grades(folder);
  m.lookalike_groups = read_groups(folder);
  m.phrase_classes = read_classes(folder);
  m.phrase_templates = read_templates(folder, m.phrase_classes);
  return m;
}

}  // namespace kestrave::disk_maker
