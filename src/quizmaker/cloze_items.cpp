/*
 * Turns each sentence of the reading into at most one fill-in question. A single Maker first
 * indexes the whole reading: every run of three tokens, the count of each word, and the tokens of
 * each class. For each sentence it then tries the words that may be blanked, gathers wrong choices
 * of the same class, drops those the three-token index finds fitting, and keeps the best-ranked
 * blank that has enough choices and a question that fits. The seed settles ties through a hash, so
 * equal input gives equal items.
 */
#include "quizmaker/cloze_items.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_set>

#include "quizmaker/question_lines.hpp"
#include "quizmaker/word_lists.hpp"

namespace kestrave::quizmaker {

namespace {

// Which blanks come first: names and numbers, then nouns, verbs,
// adjectives.
int rank_of(WordClass c) {
  switch (c) {
    case WordClass::name:
    case WordClass::number: return 0;
    case WordClass::noun:
    case WordClass::plural_noun: return 1;
    case WordClass::adjective: return 3;
    case WordClass::none: return 9;
    default: return 2;
  }
}

constexpr std::size_t least_sentence_words = 6;

// The word as a choice shows it: names as written, the others (number
// words too) in small letters.
std::string choice_form(const Token& t, WordClass c) { return c == WordClass::name ? t.word : t.lower; }

// A token with no word in it falls back on its text, so it still takes its place in the runs of
// three.
std::string key_of(const Token& t) { return t.word.empty() ? lower_case(t.text) : t.lower; }

// Every three words in a row of the reading, in small letters.
class Trigrams {
 public:
  explicit Trigrams(const TextUnits& units) {
    // Adding 2 to i, not taking 2 from the size, keeps a reading of fewer than three tokens from
    // wrapping round.
    for (std::size_t i = 0; i + 2 < units.tokens.size(); ++i)
      seen_.insert(joined(key_of(units.tokens[i]), key_of(units.tokens[i + 1]), key_of(units.tokens[i + 2])));
  }

  bool restores(const TextUnits& units, const Sentence& s, std::size_t blank, const std::string& choice) const {
    const std::string put = lower_case(choice);
    const auto at = [&](std::size_t i) { return i == blank ? put : key_of(units.tokens[i]); };
    // Tries each window of three that covers the blank: for blank 5 they start at 3, 4 and 5.
    // Windows reaching outside the sentence are skipped, so a blank on its first token is tested
    // by one window alone.
    for (std::size_t k = blank >= 2 ? blank - 2 : 0; k <= blank; ++k) {
      if (k < s.first || k + 2 >= s.end) continue;
      if (seen_.contains(joined(at(k), at(k + 1), at(k + 2)))) return true;
    }
    return false;
  }

 private:
  static std::string joined(const std::string& a, const std::string& b, const std::string& c) {
    return a + ' ' + b + ' ' + c;
  }
  std::unordered_set<std::string> seen_;
};

bool starts_with_vowel(const std::string& word) {
  return !word.empty() && std::string_view("aeiouAEIOU").find(word[0]) != std::string_view::npos;
}

// Holds references, so the units and classes must outlive it. The members' order matters: trigrams
// is built from units, which has to be set before it. There must be one class entry for each
// token, as both are read by the same index.
struct Maker {
  const TextUnits& units;
  const std::vector<ClassifiedWord>& classes;
  std::uint64_t seed;
  Trigrams trigrams{units};
  std::map<std::string, std::size_t> frequency;            // each word's occurrences, small letters
  std::map<WordClass, std::vector<std::size_t>> by_class;  // tokens of each class

  Maker(const TextUnits& u, const std::vector<ClassifiedWord>& c, std::uint64_t s) : units(u), classes(c), seed(s) {
    for (std::size_t i = 0; i < units.tokens.size(); ++i) {
      ++frequency[units.tokens[i].lower];
      if (classes[i].word_class != WordClass::none) by_class[classes[i].word_class].push_back(i);
    }
  }

  bool may_blank(const Sentence& s, std::size_t i) const {
    const Token& t = units.tokens[i];
    const ClassifiedWord& c = classes[i];
    if (c.word_class == WordClass::none) return false;
    if (t.line == 0 || t.line + 1 >= units.lines) return false;
    // A number may be a single character, such as "4"; a name needs two and other words three.
    const std::size_t least = c.word_class == WordClass::number ? 1 : c.word_class == WordClass::name ? 2 : 3;
    if (t.word.size() < least || listed(function_words, t.lower)) return false;
    // A word, or another form of it with the same lemma, elsewhere in the sentence would give the
    // answer away. An empty lemma matches nothing here.
    for (std::size_t j = s.first; j < s.end; ++j)
      if (j != i && (units.tokens[j].lower == t.lower || (!classes[j].lemma.empty() && classes[j].lemma == c.lemma)))
        return false;
    return true;
  }

  // The wrong choices for a blank, best first, at most wrong_choices.
  std::vector<std::string> wrong_for(const Sentence& s, std::size_t blank) const {
    const Token& t = units.tokens[blank];
    const ClassifiedWord& c = classes[blank];
    std::set<std::string> in_sentence;
    for (std::size_t j = s.first; j < s.end; ++j) in_sentence.insert(units.tokens[j].lower);
    const std::string article = blank > s.first ? key_of(units.tokens[blank - 1]) : "";
    const std::size_t answer_count = frequency.at(t.lower);

    struct Candidate {
      bool rarer;
      std::uint64_t order;
      std::string form;
    };
    std::vector<Candidate> found;
    std::set<std::string> taken;
    // Both at() lookups of the answer find their key, since may_blank has refused unclassed words
    // and the constructor entered the others.
    for (const std::size_t j : by_class.at(c.word_class)) {
      const Token& other = units.tokens[j];
      const std::string form = choice_form(other, c.word_class);
      if (other.lower == t.lower || classes[j].lemma == c.lemma || in_sentence.contains(other.lower)) continue;
      if (taken.contains(other.lower)) continue;
      // After "a" or "an" a choice must agree with the answer on starting with a vowel, or the
      // article would rule it out: "an" before "apple" drops "dough". The first letter decides,
      // not the sound.
      if ((article == "a" || article == "an") && starts_with_vowel(form) != starts_with_vowel(t.word)) continue;
      if (trigrams.restores(units, s, blank, form)) continue;
      taken.insert(other.lower);
      found.push_back({frequency.at(other.lower) < answer_count, mixed(seed + blank, form), form});
    }
    // False sorts before true, so words at least as frequent as the answer come first; the hash
    // then orders equals, and the form settles equal hashes.
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
      return std::tie(a.rarer, a.order, a.form) < std::tie(b.rarer, b.order, b.form);
    });
    std::vector<std::string> out;
    for (std::size_t k = 0; k < found.size() && k < wrong_choices; ++k) out.push_back(found[k].form);
    return out;
  }

  std::optional<ClozeItem> item_of(std::size_t sentence) const {
    const Sentence& s = units.sentences[sentence];
    if (s.end - s.first < least_sentence_words) return std::nullopt;
    std::optional<ClozeItem> best;
    std::pair<int, std::uint64_t> best_rank{99, 0};
    for (std::size_t i = s.first; i < s.end; ++i) {
      if (!may_blank(s, i)) continue;
      // The class rank is compared first and the hash only within it: a name at 0 beats a noun at
      // 1 whatever their hashes.
      const std::pair<int, std::uint64_t> rank{rank_of(classes[i].word_class), mixed(seed + i, units.tokens[i].lower)};
      if (best && rank >= best_rank) continue;
      const Token& t = units.tokens[i];
      std::vector<std::string> wrong = wrong_for(s, i);
      // best_rank stays as it was when a blank fails here or at the question lines, so a
      // lower-ranked word can still win the sentence.
      if (wrong.size() < wrong_choices) continue;
      const auto lines = question_lines(units, s, i, t.before + blank_mark + t.after);
      if (!lines) continue;
      best = ClozeItem{
          sentence,         i,     classes[i].word_class, choice_form(t, classes[i].word_class), classes[i].lemma,
          std::move(wrong), *lines};
      best_rank = rank;
    }
    return best;
  }
};

}  // namespace

std::uint64_t mixed(std::uint64_t seed, std::string_view text) {
  std::uint64_t h = 1469598103934665603ull ^ seed;
  for (const char c : text) {
    // The cast gives bytes above 127 the same value whether char is signed or not.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  // A last stir, so that texts alike in their last letters part.
  h ^= h >> 31;
  h *= 0x9e3779b97f4a7c15ull;
  return h ^ (h >> 29);
}

std::vector<ClozeItem> cloze_items(const TextUnits& units, const std::vector<ClassifiedWord>& classes,
                                   std::uint64_t seed) {
  const Maker maker(units, classes, seed);
  std::vector<ClozeItem> items;
  for (std::size_t s = 0; s < units.sentences.size(); ++s)
    if (auto item = maker.item_of(s)) items.push_back(std::move(*item));
  return items;
}

}  // namespace kestrave::quizmaker
