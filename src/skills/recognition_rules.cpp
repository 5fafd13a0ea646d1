/*
 * Judges whether a list's exercise can be drilled and words each fault found. Candidates and
 * target are brought to single spacing before they are compared, then matched by the kind's rule.
 * exercise_problems goes on after a fault, so one call can report several, but it skips checks
 * that an earlier fault makes meaningless.
 */
#include "skills/recognition_rules.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "shell/number_form.hpp"

namespace kestrave {

namespace {

// The cast is needed because isalnum is undefined for negative char values. Counting the
// apostrophe keeps "don" from being found whole in "don't".
bool is_word_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '\''; }

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The text with every run of blanks made one blank and none at either end.
std::string single_spaced(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (is_blank(c)) {
      // Leading blanks are dropped because out is still empty; a trailing run leaves one blank,
      // removed after the loop.
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Tries each occurrence, because the first may lie inside a longer word: "cat" in "concat cat" is
// refused at index 3 and accepted at 7. An edge fails only when the characters on both sides of it
// are word characters, so a target ending in a full stop may touch a letter. The target must not
// be empty, as front() and back() are read.
bool holds_whole(std::string_view line, std::string_view target) {
  for (std::size_t at = line.find(target); at != std::string_view::npos; at = line.find(target, at + 1)) {
    const bool starts_clear = at == 0 || !is_word_char(line[at - 1]) || !is_word_char(target.front());
    const std::size_t end = at + target.size();
    const bool ends_clear = end == line.size() || !is_word_char(line[end]) || !is_word_char(target.back());
    if (starts_clear && ends_clear) return true;
  }
  return false;
}

std::string number(double v) { return file_number_text(v); }

// A target as a problem shows it: in quotes, a long one cut short.
std::string quoted(std::string_view text) {
  constexpr std::size_t shown = 40;
  return "\"" + std::string(text.substr(0, shown)) + (text.size() > shown ? "...\"" : "\"");
}

bool is_whole_in(double v, double low, double high) { return v >= low && v <= high && std::floor(v) == v; }

}  // namespace

const ListKindInfo& list_kind_info(ListKind kind) {
  return *std::find_if(list_kinds.begin(), list_kinds.end(), [kind](const ListKindInfo& k) { return k.kind == kind; });
}

std::string list_file_name(ListKind kind, int number) {
  return std::string(list_kind_info(kind).file_prefix) + std::to_string(number);
}

bool holds_target(ListKind kind, std::string_view candidate, std::string_view target) {
  const std::string line = single_spaced(candidate);
  const std::string wanted = single_spaced(target);
  // Must come before both searches: find reports an empty text at position 0 of any line.
  if (wanted.empty()) return false;
  if (kind == ListKind::characters) return line.find(wanted) != std::string::npos;
  return holds_whole(line, wanted);
}

std::vector<std::string> exercise_problems(ListKind kind, const RecognitionExercise& ex) {
  std::vector<std::string> problems;
  const bool empty_target = single_spaced(ex.target).empty();
  if (empty_target) problems.emplace_back("the target is empty");
  // Measures the target as written, blanks included, unlike the emptiness test above.
  if (ex.target.size() > max_target_chars)
    problems.push_back("target of " + std::to_string(ex.target.size()) + " characters (at most 79)");

  std::vector<int> holding;
  std::size_t longest = 0;
  for (std::size_t k = 0; k < ex.candidates.size(); ++k) {
    if (holds_target(kind, ex.candidates[k], ex.target)) holding.push_back(static_cast<int>(k + 1));
    longest = std::max(longest, ex.candidates[k].size());
  }
  // Kept for the comparison further down, so a bad answer gets one message and is not also
  // converted to int and called the wrong line.
  const bool answer_ok = is_whole_in(ex.answer, 1, recognition_candidates);
  if (!answer_ok) problems.push_back("answer " + number(ex.answer) + " is not a line number 1-9");
  if (empty_target) {
    // An empty target is found nowhere: nothing more to say about the lines.
  } else if (holding.empty()) {
    problems.push_back("no candidate line holds the target " + quoted(ex.target));
  } else if (holding.size() > 1) {
    std::string lines;
    for (std::size_t i = 0; i < holding.size(); ++i) lines += (i == 0 ? "" : ", ") + std::to_string(holding[i]);
    problems.push_back("candidate lines " + lines + " all hold the target " + quoted(ex.target));
  } else if (answer_ok && holding.front() != static_cast<int>(ex.answer)) {
    problems.push_back("the target is on line " + std::to_string(holding.front()) + " but the answer is " +
                       number(ex.answer));
  }

  // Written as a negation so that a NaN is reported too.
  if (!(ex.word_count >= 1)) problems.push_back("word count " + number(ex.word_count) + " is below 1");
  const double longest_chars = static_cast<double>(longest);
  // Both width faults can be reported together: a width of 72 with a longest line of 60 gives two
  // messages, with a longest line of 72 just the second.
  if (ex.width != longest_chars)
    problems.push_back("width " + number(ex.width) + " is not the longest candidate's length " + number(longest_chars));
  if (ex.width > framed_list_width)
    problems.push_back("width " + number(ex.width) + " is over " + std::to_string(framed_list_width));
  return problems;
}

}  // namespace kestrave
