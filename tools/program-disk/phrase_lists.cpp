#include "phrase_lists.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "spelling.hpp"

namespace kestrave::disk_maker {

namespace {

// Phrases on one line stand apart by a comma (written "~" in the file).
constexpr std::string_view phrase_gap = ", ";

struct PhraseLevel {
  int words;              // of the target
  std::size_t per_line;   // phrases on a line
  double vocabulary;      // share of each class in use, from its front
  double lookalike_swap;  // chance that a changed word looks like the old one
};

PhraseLevel level_of(int n) {
  const double step = static_cast<double>(n - 1) / (phrase_lists - 1);
  const int words = 2 + (n - 1) / 5;
  return {words, words <= 3 ? std::size_t{3} : std::size_t{2}, 0.45 + 0.55 * step, 0.2 + 0.6 * step};
}

// A phrase with, for each word, the class it came from (empty for a fixed
// word of the template).
struct Phrase {
  std::vector<std::string> words;
  std::vector<std::string> classes;
  std::string text() const {
    std::string t;
    for (const std::string& w : words) t += (t.empty() ? "" : " ") + w;
    return t;
  }
};

class PhraseMaker {
 public:
  PhraseMaker(const Material& material, const PhraseLevel& level, Random& random)
      : material_(material), level_(level), random_(random) {}

  Phrase target() {
    const Words& tmpl = random_.pick(material_.phrase_templates.at(level_.words));
    Phrase p;
    for (const std::string& slot : tmpl) {
      if (!is_class_name(slot)) {
        p.words.push_back(slot);
        p.classes.emplace_back();
        continue;
      }
      std::string w;
      do w = random_.pick(vocabulary(slot));
      while (std::find(p.words.begin(), p.words.end(), w) != p.words.end());
      p.words.push_back(w);
      p.classes.push_back(slot);
    }
    return p;
  }

  // The phrase with one word put in another's place or two words swapped.
  Phrase variant(const Phrase& p) { return random_.chance(0.25) ? reordered(p) : with_one_word_changed(p); }

 private:
  std::vector<std::string> vocabulary(const std::string& cls) const {
    const Words& all = material_.phrase_classes.at(cls);
    const auto used = std::max<std::size_t>(
        8, static_cast<std::size_t>(std::ceil(level_.vocabulary * static_cast<double>(all.size()))));
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(used, all.size()))};
  }

  Phrase reordered(Phrase p) {
    // Two words of one class trade places if there are such; otherwise two
    // neighbours do.
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t i = 0; i < p.words.size(); ++i)
      for (std::size_t j = i + 1; j < p.words.size(); ++j)
        if (!p.classes[i].empty() && p.classes[i] == p.classes[j]) pairs.emplace_back(i, j);
    if (pairs.empty())
      for (std::size_t i = 0; i + 1 < p.words.size(); ++i)
        if (p.words[i] != p.words[i + 1]) pairs.emplace_back(i, i + 1);
    const auto [i, j] = random_.pick(pairs);
    std::swap(p.words[i], p.words[j]);
    std::swap(p.classes[i], p.classes[j]);
    return p;
  }

  Phrase with_one_word_changed(Phrase p) {
    std::vector<std::size_t> slots;
    for (std::size_t i = 0; i < p.classes.size(); ++i)
      if (!p.classes[i].empty()) slots.push_back(i);
    const std::size_t at = random_.pick(slots);
    std::vector<std::string> others;
    for (const std::string& w : vocabulary(p.classes[at]))
      if (std::find(p.words.begin(), p.words.end(), w) == p.words.end()) others.push_back(w);
    if (random_.chance(level_.lookalike_swap)) {
      // One of the three words spelled most like the old one.
      std::vector<std::pair<int, std::string>> by_likeness;
      for (std::string& w : others) by_likeness.emplace_back(spelling_distance(w, p.words[at]), std::move(w));
      std::stable_sort(by_likeness.begin(), by_likeness.end(),
                       [](const auto& a, const auto& b) { return a.first < b.first; });
      others.clear();
      for (std::size_t i = 0; i < by_likeness.size() && i < 3; ++i) others.push_back(by_likeness[i].second);
    }
    p.words[at] = random_.pick(others);
    return p;
  }

  const Material& material_;
  const PhraseLevel& level_;
  Random& random_;
};

}  // namespace

std::vector<Exercise> make_phrase_list(const Material& material, int n, Random& random, std::set<std::string>& used) {
  const PhraseLevel level = level_of(n);
  PhraseMaker maker(material, level, random);
  std::vector<Exercise> exercises;
  for (int answer : spread_answers(random)) {
    Exercise ex;
    ex.answer = answer;
    Phrase target;
    for (int tries = 0;; ++tries) {
      if (tries > 10000) throw std::logic_error("too few different phrases for list " + std::to_string(n));
      target = maker.target();
      if (used.insert(target.text()).second) break;
    }
    ex.target = target.text();

    // Different variants as far as the phrase has them; a phrase with few
    // (a verb and "it") shows some of them on more than one line.
    const std::size_t wanted = level.per_line * recognition_candidates - 1;
    std::set<std::string> taken{ex.target};
    std::vector<std::string> others;
    for (int tries = 0; others.size() < wanted && tries < 4 * static_cast<int>(wanted); ++tries) {
      const std::string v = maker.variant(target).text();
      if (holds_target(ListKind::phrases, v, ex.target) || !taken.insert(v).second) continue;
      others.push_back(v);
    }
    if (others.size() < level.per_line) throw std::logic_error("too few variants of \"" + ex.target + "\"");
    // Each round through the variants in a new order, so that no line comes
    // twice.
    for (std::vector<std::string> round = others; others.size() < wanted;) {
      random.shuffle(round);
      others.insert(others.end(), round.begin(), round.end());
    }
    std::size_t next = 0;
    for (int k = 1; k <= recognition_candidates; ++k) {
      const bool holds = k == answer;
      std::vector<std::string> units;
      while (units.size() < level.per_line - (holds ? 1 : 0)) units.push_back(*next_not_in(others, next, units));
      ex.lines[static_cast<std::size_t>(k - 1)] =
          candidate_line(std::move(units), holds ? &ex.target : nullptr, level.per_line, random, phrase_gap);
    }
    exercises.push_back(std::move(ex));
  }
  return exercises;
}

}  // namespace kestrave::disk_maker
