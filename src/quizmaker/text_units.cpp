/*
 * Cuts each paragraph's words into tokens and, in the same pass, counts screen lines and groups
 * the tokens into sentences. text_units gives each word to token_of, then asks ends_sentence
 * whether the next word opens a new sentence. The sentences follow one another without gaps, and
 * none runs over a paragraph's end.
 */
#include "quizmaker/text_units.hpp"

#include <algorithm>

#include "disks/screen_lines.hpp"
#include "quizmaker/word_lists.hpp"

namespace kestrave::quizmaker {

namespace {

bool is_ascii_upper(char c) { return c >= 'A' && c <= 'Z'; }

Token token_of(const std::string& text) {
  Token t;
  t.text = text;
  // A word of punctuation only, such as "--", goes whole into before and leaves word and after
  // empty.
  std::size_t first = 0;
  while (first < text.size() && !is_word_char(text[first])) ++first;
  std::size_t end = text.size();
  while (end > first && !is_word_char(text[end - 1])) --end;
  t.before = text.substr(0, first);
  t.word = text.substr(first, end - first);
  t.after = text.substr(end);
  // A possessive's "'s" goes with what follows the word.
  if (t.word.size() > 2 && t.word.ends_with("'s")) {
    t.word.resize(t.word.size() - 2);
    t.after = "'s" + t.after;
  }
  t.lower = lower_case(t.word);
  return t;
}

// The text before closing quotes and brackets.
std::string_view without_closers(std::string_view text) {
  while (!text.empty() && (text.back() == '\'' || text.back() == ')' || text.back() == ']')) text.remove_suffix(1);
  return text;
}

// The mark is looked for behind the closers, so "home.')" ends a sentence; "...", "Mr." and "J."
// do not.
bool ends_sentence(const Token& t) {
  const std::string_view end = without_closers(t.text);
  if (end.empty()) return false;
  const char last = end.back();
  if (last == '!' || last == '?') return true;
  if (last != '.') return false;
  if (end.ends_with("...")) return false;
  if (listed(abbreviations, t.lower)) return false;
  // An initial: one capital letter and its stop.
  return !(t.word.size() == 1 && is_ascii_upper(t.word[0]) && t.after.starts_with("."));
}

bool opens_clause(const Token& t) { return !t.before.empty() && (t.before.back() == '\'' || t.before.back() == '('); }

}  // namespace

bool is_word_char(char c) {
  // char may be signed; bytes from 128 up would then be negative and fail the last test.
  const auto u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || is_ascii_upper(c) || (c >= '0' && c <= '9') || u >= 128;
}

// Only ASCII capitals change; bytes from 128 up stay as they are.
std::string lower_case(std::string text) {
  for (char& c : text)
    if (is_ascii_upper(c)) c = static_cast<char>(c - 'A' + 'a');
  return text;
}

TextUnits text_units(const readings_disk::ReadingSource& source) {
  TextUnits units;
  std::size_t line = 0;
  for (const readings_disk::Paragraph& paragraph : source.paragraphs) {
    if (paragraph.empty()) continue;
    if (!units.tokens.empty()) line += 2;  // the paragraph's last line, then the empty line between
    std::size_t used = 0;
    bool new_sentence = true;
    const std::size_t paragraph_first = units.tokens.size();
    for (const readings_disk::SourceWord& word : paragraph) {
      // The screen's lines: whole words, a blank between two.
      if (used > 0 && used + 1 + word.text.size() > readings_disk::screen_line_chars) {
        // With 55 characters used, a word of four ends at 60 and stays on the line; one of five
        // comes here. The first word of a line never does, however long it is.
        ++line;
        used = 0;
      }
      used += (used > 0 ? 1 : 0) + word.text.size();
      Token t = token_of(word.text);
      t.line = line;
      const bool after_colon = !units.tokens.empty() && units.tokens.size() > paragraph_first &&
                               without_closers(units.tokens.back().text).ends_with(":");
      // Set more often than a Sentence is opened: after a colon, an opening quote or a bracket a
      // capital is no sign of a name, yet the sentence goes on.
      t.starts_sentence = new_sentence || after_colon || opens_clause(t);
      if (new_sentence) units.sentences.push_back({units.tokens.size(), units.tokens.size()});
      new_sentence = ends_sentence(t);
      units.tokens.push_back(std::move(t));
      units.sentences.back().end = units.tokens.size();
    }
  }
  units.lines = units.tokens.empty() ? 0 : line + 1;
  return units;
}

}  // namespace kestrave::quizmaker
