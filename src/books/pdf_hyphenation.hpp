// A line of a PDF joined to the paragraph before it, and a word broken
// with a hyphen at the line's end made whole: joined ("extra-" "ordinary")
// when the joined form is a word, kept ("vendor-" "supported") when the
// hyphenated form is one. The book's own vocabulary (the forms it uses
// elsewhere, not at a line's end) decides first, then hunspell's
// dictionary of the book's language; never a blank.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class Hunspell;

namespace kestrave::books {

class LineJoiner {
 public:
  // language: "en-US", "en_GB", "de", or empty for American English.
  explicit LineJoiner(std::string_view language);
  ~LineJoiner();
  LineJoiner(const LineJoiner&) = delete;
  LineJoiner& operator=(const LineJoiner&) = delete;

  // Before the paragraphs are made, in three steps: each line with the
  // one after it, for the word it may end broken by a hyphen; then every
  // line, for the forms of those words the book writes elsewhere (a word a
  // line ends on broken is none); then the breaks decided and the
  // dictionary let go.
  void expect(std::string_view line, std::string_view next);
  void learn(std::string_view line);
  void settle();
  // The line added to the paragraph.
  void join(std::string& paragraph, std::string_view line);

  // Whether the word broken after before's hyphen keeps the hyphen when
  // it is made whole with after.
  bool keeps_hyphen(std::string_view before, std::string_view after);

 private:
  bool in_dictionary(const std::string& word);
  // The hyphen at the end of last, if it is one that breaks a word.
  static std::string_view hyphen_of(std::string_view last);

  std::string language_;
  std::unique_ptr<Hunspell> dictionary_;
  bool dictionary_tried_ = false;
  std::vector<std::pair<std::string, std::string>> breaks_;  // stem, next
  std::unordered_set<std::string> forms_;                    // the breaks' forms, in lower case
  std::size_t longest_form_ = 0;
  std::unordered_set<std::string> vocabulary_;     // those the book writes
  std::unordered_map<std::string, bool> settled_;  // "stem\nnext" -> keeps
};

// The hunspell dictionary (its .aff file, the .dic beside it) for the
// language in the folder, or empty: the language's own ("en_GB"), else
// its main country's ("de" gives de_DE), else any of the language.
std::string dictionary_for(std::string_view language, const std::string& folder);

}  // namespace kestrave::books
