/*
 * Makes the exercises of a character list. For each answer from spread_answers,
 * make_character_list draws a fresh target, has other_groups collect enough different groups
 * around it, and deals them out over the candidate lines, with the target put into the answer's
 * line. The near misses come from look-alikes, swaps or single changes. One Random is passed
 * through every step, so the order of the draws decides the list, and adding or moving a draw
 * changes everything made after it.
 */
#include "character_lists.hpp"

#include <array>
#include <set>
#include <stdexcept>
#include <string_view>

namespace kestrave::disk_maker {

namespace {

constexpr std::string_view upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view digits = "0123456789";
constexpr std::string_view lower = "abcdefghijklmnopqrstuvwxyz";
// Signs that need no marker in a list file and are no blank.
constexpr std::string_view signs = "+-*/=#$%&?!@<>():;.";

// The difficulty of one list. Capital letters belong to every alphabet; the three flags add the
// other kinds of character.
struct CharacterLevel {
  int shortest;
  int longest;
  bool digits;
  bool lower;
  bool signs;
  int groups_per_line;
  double near_miss_share;  // of the other groups; the rest are random groups
};

// List n uses row n - 1, so the order of the rows is the order of the lists.
constexpr std::array<CharacterLevel, character_lists> levels = {{
    {2, 2, false, false, false, 4, 0.50},
    {3, 3, false, false, false, 4, 0.55},
    {3, 3, true, false, false, 5, 0.60},
    {4, 4, true, false, false, 5, 0.65},
    {4, 4, true, true, false, 5, 0.70},
    {5, 5, true, true, false, 6, 0.75},
    {5, 5, true, true, true, 6, 0.80},
    {6, 6, true, true, true, 6, 0.85},
    {7, 7, true, true, true, 6, 0.90},
    {7, 8, true, true, true, 6, 0.95},
}};

constexpr std::string_view group_gap = "   ";

// Pairs that the eye takes for one another, either way round.
constexpr std::array<std::pair<std::string_view, std::string_view>, 28> lookalikes = {{
    {"O", "0"},  {"O", "Q"}, {"O", "D"}, {"C", "G"}, {"E", "F"}, {"P", "R"},  {"M", "N"},
    {"U", "V"},  {"I", "1"}, {"l", "1"}, {"l", "I"}, {"S", "5"}, {"B", "8"},  {"Z", "2"},
    {"G", "6"},  {"b", "d"}, {"p", "q"}, {"n", "h"}, {"u", "v"}, {"rn", "m"}, {"vv", "w"},
    {"cl", "d"}, {"1", "7"}, {"3", "8"}, {"5", "6"}, {"o", "0"}, {"e", "c"},  {"K", "X"},
}};

std::string alphabet_of(const CharacterLevel& level) {
  std::string a(upper);
  if (level.digits) a += digits;
  if (level.lower) a += lower;
  if (level.signs) a += signs;
  return a;
}

// True when no character lies outside the alphabet, which also holds for an empty text.
bool in_alphabet(std::string_view text, const std::string& alphabet) {
  return text.find_first_not_of(alphabet) == std::string_view::npos;
}

std::string random_group(std::size_t length, const std::string& alphabet, Random& random) {
  std::string group;
  for (std::size_t i = 0; i < length; ++i) group += alphabet[random.below(alphabet.size())];
  return group;
}

// Every way to put one look-alike in place of another in the group.
std::vector<std::string> lookalike_misses(const std::string& group, const std::string& alphabet) {
  std::vector<std::string> out;
  for (const auto& [a, b] : lookalikes) {
    // Both sides must be allowed, or a list of capitals could get a digit through O / 0.
    if (!in_alphabet(a, alphabet) || !in_alphabet(b, alphabet)) continue;
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
      // The search goes on one character after each find, so every place gives a miss of its own:
      // "OAO" gives "0AO" and "OA0".
      for (std::size_t at = group.find(from); at != std::string::npos; at = group.find(from, at + 1)) {
        std::string miss = group;
        // The two sides may differ in length, so a miss can be shorter or longer than the group:
        // "rn5" becomes "m5".
        miss.replace(at, from.size(), to);
        out.push_back(miss);
      }
    }
  }
  return out;
}

// The group must not be empty, and the alphabet needs a second character, or the redraw of the
// chosen place would not end.
std::string changed(const std::string& group, const std::string& alphabet, Random& random) {
  std::string miss = group;
  const std::size_t at = random.below(group.size());
  while (miss[at] == group[at]) miss[at] = alphabet[random.below(alphabet.size())];
  return miss;
}

std::string swapped(const std::string& group, Random& random) {
  // Only places where the neighbours differ are kept, since swapping equal ones changes nothing. A
  // group like "AAA" has none and comes back as it was, which near_miss takes as a failed try.
  std::vector<std::size_t> places;
  for (std::size_t i = 0; i + 1 < group.size(); ++i)
    if (group[i] != group[i + 1]) places.push_back(i);
  if (places.empty()) return group;
  std::string miss = group;
  const std::size_t at = random.pick(places);
  std::swap(miss[at], miss[at + 1]);
  return miss;
}

// Groups for the lines: near misses and random groups, all different,
// none holding the target.
std::vector<std::string> other_groups(const std::string& target, std::size_t count, const CharacterLevel& level,
                                      const std::string& alphabet, Random& random) {
  // Starting with the target in the set keeps it out of the groups by the same test that rejects
  // duplicates.
  std::set<std::string> taken{target};
  std::vector<std::string> groups;
  for (int tries = 0; groups.size() < count; ++tries) {
    // Rejected draws count as tries too, so an alphabet too small for the count ends in an error
    // instead of an endless loop.
    if (tries > 100000) throw std::logic_error("too few different groups for " + target);
    const std::size_t length = target.size();
    std::string g = random.chance(level.near_miss_share) ? near_miss(target, alphabet, random)
                                                         : random_group(length, alphabet, random);
    // The holding test is separate from the set because a longer near miss may contain the target
    // without being equal to it, which would give a second right line.
    if (holds_target(ListKind::characters, g, target) || !taken.insert(g).second) continue;
    groups.push_back(g);
  }
  return groups;
}

}  // namespace

// Out of ten ways, four take a look-alike, three a swap and three a change. Without look-alikes
// the first four go to the swap. The loop ends because a change differs from the group, whatever
// the other two ways give.
std::string near_miss(const std::string& group, const std::string& alphabet, Random& random) {
  const std::vector<std::string> alike = lookalike_misses(group, alphabet);
  for (;;) {
    const std::size_t way = random.below(10);
    std::string miss;
    if (way < 4 && !alike.empty()) miss = random.pick(alike);
    else if (way < 7) miss = swapped(group, random);
    else miss = changed(group, alphabet, random);
    if (miss != group) return miss;
  }
}

std::vector<Exercise> make_character_list(int n, Random& random) {
  // n below 1 or above the last list makes at() throw; 0 wraps round to a huge index.
  const CharacterLevel& level = levels.at(static_cast<std::size_t>(n - 1));
  const std::string alphabet = alphabet_of(level);
  const std::size_t per_line = static_cast<std::size_t>(level.groups_per_line);
  std::vector<Exercise> exercises;
  std::set<std::string> targets;
  for (int answer : spread_answers(random)) {
    Exercise ex;
    ex.answer = answer;
    // Both ends are included: 7 to 8 draws from two values, and equal ends draw from one, giving
    // the fixed length.
    const auto length = static_cast<std::size_t>(
        level.shortest + static_cast<int>(random.below(static_cast<std::size_t>(level.longest - level.shortest + 1))));
    // A target already used in this list is drawn again, so no two exercises ask for the same
    // group.
    do ex.target = random_group(length, alphabet, random);
    while (!targets.insert(ex.target).second);

    // The target takes one of the places: with 4 groups a line and 9 lines that leaves 35, eight
    // full lines and one of three.
    std::vector<std::string> groups =
        other_groups(ex.target, per_line * recognition_candidates - 1, level, alphabet, random);
    // The index runs on across the lines, so each group is used once in the exercise.
    std::size_t next = 0;
    for (int k = 1; k <= recognition_candidates; ++k) {
      std::vector<std::string> units;
      const bool holds = k == answer;
      while (units.size() < per_line - (holds ? 1 : 0)) units.push_back(groups[next++]);
      ex.lines[static_cast<std::size_t>(k - 1)] =
          candidate_line(std::move(units), holds ? &ex.target : nullptr, per_line, random, group_gap);
    }
    exercises.push_back(std::move(ex));
  }
  return exercises;
}

}  // namespace kestrave::disk_maker
