/*
 * Tries runs of whole clauses around the blank and keeps the one with the most words that can be
 * laid out on the two lines. question_lines cuts the sentence at its clause ends and builds the
 * words of a run with its cut marks; wrapped then decides whether they fit. Nothing is returned
 * when no run does.
 */
#include "quizmaker/question_lines.hpp"

#include <vector>

namespace kestrave::quizmaker {

namespace {

constexpr std::size_t least_words = 5;
constexpr const char* cut_mark = "...";

bool ends_clause(const std::string& text) {
  if (text == "-" || text == "--") return true;
  const char last = text.empty() ? ' ' : text.back();
  return last == ',' || last == ';' || last == ':';
}

// Words filled into lines of the width; nothing if they need more than two.
std::optional<std::array<std::string, 2>> wrapped(const std::vector<std::string>& words) {
  std::array<std::string, 2> lines;
  std::size_t at = 0;
  for (const std::string& word : words) {
    if (word.size() > question_line_width) return std::nullopt;
    // The 1 is the space between words: after 70 characters a word of four still fits (75), one of
    // five goes to the next line (76).
    if (!lines[at].empty() && lines[at].size() + 1 + word.size() > question_line_width) {
      if (++at == lines.size()) return std::nullopt;
    }
    lines[at] += (lines[at].empty() ? "" : " ") + word;
  }
  return lines;
}

}  // namespace

std::optional<std::array<std::string, 2>> question_lines(const TextUnits& units, const Sentence& sentence,
                                                         std::size_t blank, const std::string& blank_text) {
  // The clauses as token ranges.
  std::vector<std::size_t> starts{sentence.first};
  // The last token is left out, as a clause starting after it would be empty.
  for (std::size_t i = sentence.first; i + 1 < sentence.end; ++i)
    if (ends_clause(units.tokens[i].text)) starts.push_back(i + 1);
  std::size_t home = 0;
  while (home + 1 < starts.size() && starts[home + 1] <= blank) ++home;

  std::optional<std::array<std::string, 2>> best;
  std::size_t best_words = 0;
  // The run takes clauses a to b - 1, and a <= home < b keeps the blank inside it. Of runs with
  // equally many words, the first that fits stays.
  for (std::size_t a = 0; a <= home; ++a) {
    for (std::size_t b = home + 1; b <= starts.size(); ++b) {
      const std::size_t first = starts[a];
      const std::size_t end = b < starts.size() ? starts[b] : sentence.end;
      if (end - first < least_words || end - first <= best_words) continue;
      std::vector<std::string> words;
      if (first > sentence.first) words.emplace_back(cut_mark);
      for (std::size_t i = first; i < end; ++i) words.push_back(i == blank ? blank_text : units.tokens[i].text);
      if (end < sentence.end) {
        // A clause mark before the cut goes: "river," gives "river ...", and a dash standing alone
        // is dropped whole.
        std::string& last = words.back();
        while (!last.empty() && ends_clause(std::string(1, last.back()))) last.pop_back();
        if (last.empty()) words.pop_back();
        words.emplace_back(cut_mark);
      }
      const auto lines = wrapped(words);
      if (!lines) continue;
      best = lines;
      best_words = end - first;
    }
  }
  return best;
}

}  // namespace kestrave::quizmaker
