/*
 * Makes words broken at a line's end whole while a PDF's lines are appended to a paragraph. Expect
 * gathers each break with its joined and hyphenated forms, learn notes which of those forms the
 * book writes elsewhere, and settle decides the breaks and stores the answers that join looks up.
 * That order matters: learn ignores a form that expect has not yet put in forms_, and settle needs
 * the vocabulary complete. A dictionary is consulted where neither the book's own usage nor the
 * digit and capital rules decide.
 */
#include "books/pdf_hyphenation.hpp"

#include "books/dictionary_subset.hpp"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace kestrave::books {

namespace {

constexpr std::string_view dictionaries_folder = "/usr/share/hunspell";

// The punctuation that may stand around a word: ASCII's, and the
// typographic quotes, dashes and the ellipsis.
constexpr std::string_view wide_marks[] = {"\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x98",
                                           "\xE2\x80\x99", "\xE2\x80\x94", "\xE2\x80\x93",
                                           "\xE2\x80\xA6", "\xC2\xAB",     "\xC2\xBB"};

// Bytes from 0x80 up are refused, so a UTF-8 letter at a word's edge is not cut apart; the wide
// marks are matched whole instead.
bool ascii_mark(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x80 && !std::isalnum(u);
}

// The word without the punctuation before (at_start) or after it.
std::string_view core(std::string_view word, bool at_start, bool at_end) {
  // Repeats until a pass removes nothing, since ASCII and wide marks may be nested: “Word”), loses
  // its comma and opening quote in the first pass, the bracket and closing quote in the second.
  for (bool again = true; again && !word.empty();) {
    again = false;
    if (at_start && ascii_mark(word.front())) word.remove_prefix(1), again = true;
    if (at_end && !word.empty() && ascii_mark(word.back())) word.remove_suffix(1), again = true;
    for (const std::string_view mark : wide_marks) {
      if (at_start && word.starts_with(mark)) word.remove_prefix(mark.size()), again = true;
      if (at_end && word.ends_with(mark)) word.remove_suffix(mark.size()), again = true;
    }
  }
  return word;
}

// Folds byte by byte, as learn does, so that the forms stored and the words looked up compare
// equal.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool is_upper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
// Any byte of a multibyte character counts, so a stem that ends in an accented letter can still be
// broken by a hyphen.
bool is_word_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
}

// A name goes on after the hyphen in a capital ("Wendle-" "Kirkby"),
// where a word broken by the hyphenation of its own goes on in lower case
// (a word in capitals goes on in capitals).
bool goes_on_in_capital(std::string_view before, std::string_view after) {
  // Both parts must be non-empty; keeps_hyphen returns before this otherwise. "EXTRA" and
  // "ORDINARY" give false, because the stem ends in a capital too.
  return is_upper(after.front()) && !is_upper(before.back());
}

}  // namespace

std::string dictionary_for(std::string_view language, const std::string& folder) {
  std::string wanted(language.empty() ? "en_US" : language);
  std::replace(wanted.begin(), wanted.end(), '-', '_');
  const std::string base = wanted.substr(0, wanted.find('_'));
  std::string country = base;
  std::transform(country.begin(), country.end(), country.begin(),
                 [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  const auto there = [&](const std::string& name) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder + "/" + name + ".aff", error) &&
           std::filesystem::is_regular_file(folder + "/" + name + ".dic", error);
  };
  // "en-GB" tries en_GB, en_EN, en; "de" tries de, de_DE, de. A name counts only with both its
  // .aff and .dic present.
  for (const std::string& name : {wanted, base + "_" + country, base})
    if (there(name)) return folder + "/" + name + ".aff";
  std::error_code error;
  std::vector<std::string> others;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() == ".aff" && name.starts_with(base + "_") && there(name)) others.push_back(name);
  }
  if (others.empty()) return "";
  // Directory order is unspecified; sorting makes the choice the same on each run.
  std::sort(others.begin(), others.end());
  return folder + "/" + others.front() + ".aff";
}

LineJoiner::LineJoiner(std::string_view language) : language_(language) {}

LineJoiner::~LineJoiner() = default;

namespace {

std::unique_ptr<DictionaryIndex> indexed_dictionary(const std::string& language) {
  const std::string aff = dictionary_for(language, std::string(dictionaries_folder));
  return aff.empty() ? nullptr : DictionaryIndex::read(aff);
}

}  // namespace

// The dictionary made, the first time a word is looked up, of the entries
// that may spell the broken words' forms: indexed then, once the pages
// are read and their documents let go, so that the index takes room they
// gave back.
bool LineJoiner::in_dictionary(const std::string& word) {
  if (!dictionary_tried_) {
    // Set before the loading, so that a missing dictionary is not searched for again at every
    // word.
    dictionary_tried_ = true;
    const std::unique_ptr<DictionaryIndex> index = indexed_dictionary(language_);
    if (index) {
      dictionary_ = index->for_words(forms_);
    } else if (const std::string aff = dictionary_for(language_, std::string(dictionaries_folder)); !aff.empty()) {
      const std::string dic = aff.substr(0, aff.size() - 4) + ".dic";  // one too long to index read whole
      dictionary_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
    }
  }
  // Without a dictionary every word is unknown, and keeps_hyphen then ends by dropping the hyphen.
  return dictionary_ && dictionary_->spell(word);
}

void LineJoiner::learn(std::string_view line) {
  std::string form;
  std::size_t at = 0;
  while (at < line.size()) {
    std::size_t end = line.find(' ', at);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view word = core(line.substr(at, end - at), true, true);
    // The half word before a line-end hyphen is no evidence of usage: "extra-" would otherwise be
    // read as "extra".
    const bool broken = end == line.size() && !hyphen_of(line.substr(at, end - at)).empty();
    at = end + 1;
    // Longer than the longest form in bytes, a word cannot match one, so it is passed over before
    // the copy and lookup.
    if (broken || word.empty() || word.size() > longest_form_) continue;
    form.assign(word);
    for (char& c : form) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (forms_.contains(form)) vocabulary_.insert(form);
  }
}

bool LineJoiner::keeps_hyphen(std::string_view before, std::string_view after) {
  before = core(before, true, false);
  after = core(after, false, true);
  if (before.empty() || after.empty()) return true;
  const std::string joined = std::string(before) + std::string(after);
  const std::string hyphenated = std::string(before) + "-" + std::string(after);
  const bool book_joins = vocabulary_.contains(lower(joined));
  const bool book_hyphenates = vocabulary_.contains(lower(hyphenated));
  // The book decides only when it writes exactly one of the two forms; with both or neither, the
  // rules below do. "extraordinary" alone gives false, and the hyphen goes.
  if (book_joins != book_hyphenates) return book_hyphenates;
  // A range such as "1914-" "1918" must not become one number.
  if (is_digit(before.back()) || is_digit(after.front())) return true;
  if (goes_on_in_capital(before, after)) return true;
  // The joined form is asked first, so it wins where the dictionary knows both; where it knows
  // neither, the hyphen is dropped.
  if (in_dictionary(joined)) return false;
  return in_dictionary(hyphenated);
}

// The hyphen must follow a word character, so a lone "-" or a "--" is no break. The result views a
// literal and stays valid when the paragraph changes.
std::string_view LineJoiner::hyphen_of(std::string_view last) {
  for (const std::string_view hyphen : {std::string_view("-"), std::string_view("\xE2\x80\x90")})
    if (last.ends_with(hyphen) && last.size() > hyphen.size() && is_word_char(last[last.size() - hyphen.size() - 1]))
      return hyphen;
  return {};
}

void LineJoiner::expect(std::string_view line, std::string_view next) {
  const std::string_view last = line.substr(line.rfind(' ') == std::string_view::npos ? 0 : line.rfind(' ') + 1);
  const std::string_view hyphen = hyphen_of(last);
  if (hyphen.empty()) return;
  const std::string_view stem = last.substr(0, last.size() - hyphen.size());
  const std::string_view after = next.substr(0, next.find(' '));
  // Kept with their punctuation, because join looks the pair up by the raw text it finds; only the
  // forms below are stripped.
  breaks_.emplace_back(stem, after);
  const std::string before_core(core(stem, true, false));
  const std::string after_core(core(after, false, true));
  for (const std::string& form : {before_core + after_core, before_core + "-" + after_core}) {
    forms_.insert(lower(form));
    longest_form_ = std::max(longest_form_, form.size());
  }
}

void LineJoiner::settle() {
  // The newline keeps "ab" with "c" apart from "a" with "bc". A pair met again keeps its first
  // answer.
  for (const auto& [stem, next] : breaks_) settled_.try_emplace(stem + "\n" + next, keeps_hyphen(stem, next));
  // dictionary_tried_ stays set, so a dictionary once tried is not loaded again.
  dictionary_.reset();
  breaks_.clear();
}

void LineJoiner::join(std::string& paragraph, std::string_view line) {
  if (paragraph.empty()) {
    paragraph = line;
    return;
  }
  const std::size_t word_start = paragraph.rfind(' ') == std::string::npos ? 0 : paragraph.rfind(' ') + 1;
  const std::string_view last = std::string_view(paragraph).substr(word_start);
  const std::string_view next = line.substr(0, line.find(' '));
  if (const std::string_view hyphen = hyphen_of(last); !hyphen.empty()) {
    const std::string_view stem = last.substr(0, last.size() - hyphen.size());
    const auto settled = settled_.find(std::string(stem) + "\n" + std::string(next));
    // A pair that was never settled is decided on the spot.
    const bool keeps = settled != settled_.end() ? settled->second : keeps_hyphen(stem, next);
    // A dropped hyphen takes one byte or three with it; a kept typographic one is written as a
    // plain "-".
    if (!keeps) paragraph.resize(paragraph.size() - hyphen.size());
    else if (hyphen != "-") paragraph.replace(paragraph.size() - hyphen.size(), hyphen.size(), "-");
    paragraph += line;
    return;
  }
  if (last.ends_with("\xC2\xAD")) {  // a soft hyphen: the word's own break
    paragraph.resize(paragraph.size() - 2);
    paragraph += line;
    return;
  }
  // A dash that ends a line after a word goes on without a blank
  // ("1914" and "1918" about an en dash, an em dash between words).
  for (const std::string_view dash : {"\xE2\x80\x93", "\xE2\x80\x94"})
    if (last.ends_with(dash) && last.size() > dash.size()) {
      // A dash standing alone as the last word does not come here and gets a blank after it.
      paragraph += line;
      return;
    }
  paragraph += ' ';
  paragraph += line;
}

}  // namespace kestrave::books
