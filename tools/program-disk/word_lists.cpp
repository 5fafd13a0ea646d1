/*
 * Builds word exercises from the graded words and the look-alike groups. make_word_list takes
 * unused targets from the list's grade, asks lookalike_words for words spelled like each one, and
 * fills the candidate lines from these and from other words of the grade. lookalike_words ranks
 * the whole vocabulary against the target with lookalike_rank and puts the closest first. The
 * random draws come from the one Random passed in, so changing their number or order changes the
 * rest of the list.
 */
#include "word_lists.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "spelling.hpp"

namespace kestrave::disk_maker {

namespace {

constexpr std::string_view word_gap = "  ";
// A target with fewer look-alikes than this is passed over.
constexpr std::size_t fewest_lookalikes = 3;

// Words per line, by list: more in the later lists, as far as they fit.
std::size_t words_per_line(int n) {
  if (n <= 2) return 3;
  if (n <= 6) return 4;
  if (n <= 12) return 5;
  return 6;
}

// The share of a line's other words that look like the target.
double lookalike_share(int n) { return 0.3 + 0.4 * static_cast<double>(n - 1) / (word_lists - 1); }

// The result holds the target itself if it is in a group; lookalike_words skips the target before
// it ranks. A target in several groups gets the words of all of them.
std::set<std::string> group_mates(const Material& material, const std::string& target) {
  std::set<std::string> mates;
  for (const Words& group : material.lookalike_groups)
    if (std::find(group.begin(), group.end(), target) != group.end()) mates.insert(group.begin(), group.end());
  return mates;
}

// Gives 0 for the closest kind to 3 for the loosest, or -1 for a word that is not alike. The tests
// run from closest to loosest, so the first that fits decides.
int lookalike_rank(const std::set<std::string>& mates, const std::string& target, const std::string& word) {
  if (mates.count(word) != 0) return 0;
  // The sizes are made signed first, as an unsigned difference would wrap when the word is the
  // longer one.
  const auto length_gap = std::abs(static_cast<long>(target.size()) - static_cast<long>(word.size()));
  // Two spellings that differ this much in length are no near neighbours.
  if (length_gap <= 3) {
    // A distance is never smaller than the gap in length, so the gap test loses no match of three
    // edits or fewer. "form" and "from" are one swap apart and rank 1; "bread" and "beard" are two
    // edits apart and rank 2, as the target has five letters.
    const int distance = spelling_distance(target, word);
    if (distance == 1) return 1;
    if (distance == 2 && target.size() >= 5) return 2;
    if (distance == 3 && target.size() >= 10) return 2;
  }
  const auto same_ends = [&](std::size_t front, std::size_t back) {
    // The size tests keep the front and back parts from overlapping and the subtractions below
    // from wrapping.
    return word.size() >= front + back && target.size() >= front + back &&
           target.compare(0, front, word, 0, front) == 0 &&
           target.compare(target.size() - back, back, word, word.size() - back, back) == 0;
  };
  // This catches short targets that the edit limits leave out: for "plot", "plant" is two edits
  // away, too many for four letters, but shares "pl" and "t" and ranks 3.
  if (length_gap <= 1 && word.size() > 2 && same_ends(2, 1)) return 3;
  // Long words that begin and end alike (consideration, consolidation).
  if (length_gap <= 2 && target.size() >= 8 && same_ends(3, 2)) return 3;
  if (length_gap <= 2 && target.size() >= 9 && same_ends(2, 3)) return 3;
  return -1;
}

}  // namespace

std::vector<std::string> every_word(const Material& material) {
  // The set drops words that stand in both sources and sorts the rest, so later shuffles start
  // from an order that does not hang on the order of the files.
  std::set<std::string> all;
  for (const Words& grade : material.grades) all.insert(grade.begin(), grade.end());
  for (const Words& group : material.lookalike_groups) all.insert(group.begin(), group.end());
  return {all.begin(), all.end()};
}

std::vector<std::string> lookalike_words(const Material& material, const std::vector<std::string>& universe,
                                         const std::string& target, Random& random) {
  std::vector<std::vector<std::string>> ranks(4);
  const std::set<std::string> mates = group_mates(material, target);
  for (const std::string& w : universe) {
    if (w == target) continue;
    const int rank = lookalike_rank(mates, target, w);
    if (rank >= 0) ranks[static_cast<std::size_t>(rank)].push_back(w);
  }
  std::vector<std::string> out;
  for (auto& rank : ranks) {
    // Shuffling inside a rank before joining keeps closer ranks in front, so a caller can cut the
    // end off and keep the best.
    random.shuffle(rank);
    out.insert(out.end(), rank.begin(), rank.end());
  }
  return out;
}

std::vector<Exercise> make_word_list(const Material& material, int n, Random& random, std::set<std::string>& used) {
  // Two lists share a grade: n = 1 and 2 give index 0, n = 19 and 20 give index 9. The second of
  // them skips the targets the first has used.
  const Words& grade = material.grades.at(static_cast<std::size_t>((n + 1) / 2 - 1));
  std::vector<std::string> targets;
  for (const std::string& w : grade)
    if (used.count(w) == 0) targets.push_back(w);
  random.shuffle(targets);

  const std::vector<std::string> universe = every_word(material);
  const std::size_t per_line = words_per_line(n);
  std::vector<Exercise> exercises;
  std::size_t next_target = 0;
  for (int answer : spread_answers(random)) {
    Exercise ex;
    ex.answer = answer;
    std::vector<std::string> alike;
    // Goes on through the shuffled targets until one has enough look-alikes. Those passed over are
    // not marked as used.
    while (alike.size() < fewest_lookalikes) {
      if (next_target >= targets.size())
        throw std::logic_error("too few targets with look-alikes in grade " + std::to_string((n + 1) / 2));
      ex.target = targets[next_target++];
      alike = lookalike_words(material, universe, ex.target, random);
    }
    used.insert(ex.target);
    // The closest look-alikes, at most eight, each may come on several lines.
    alike.resize(std::min<std::size_t>(alike.size(), 8));
    std::vector<std::string> fillers;
    for (const std::string& w : grade)
      if (w != ex.target && std::find(alike.begin(), alike.end(), w) == alike.end()) fillers.push_back(w);
    random.shuffle(fillers);
    random.shuffle(alike);

    std::size_t next_alike = 0;
    std::size_t next_filler = 0;
    for (int k = 1; k <= recognition_candidates; ++k) {
      const bool holds = k == answer;
      std::vector<std::string> units;
      // The line with the answer draws one word fewer, to leave room for the target: two of three
      // in w1.
      while (units.size() < per_line - (holds ? 1 : 0)) {
        std::optional<std::string> w;
        // The chance rises from 0.3 in w1 to 0.7 in w20. If the draw fails or no look-alike is
        // left for this line, w stays empty and a filler is taken.
        if (random.chance(lookalike_share(n))) w = next_not_in(alike, next_alike, units);
        if (!w) w = next_not_in(fillers, next_filler, units);
        if (!w) throw std::logic_error("too few words in grade " + std::to_string((n + 1) / 2));
        units.push_back(*w);
      }
      // Answers count from 1 and the lines from 0. Only the answer's line is given the target.
      ex.lines[static_cast<std::size_t>(k - 1)] =
          candidate_line(std::move(units), holds ? &ex.target : nullptr, per_line, random, word_gap);
    }
    exercises.push_back(std::move(ex));
  }
  return exercises;
}

}  // namespace kestrave::disk_maker
