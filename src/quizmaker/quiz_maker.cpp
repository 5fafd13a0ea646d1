/*
 * Turns a reading into quizzes: its text is cut into units, the words are classed, cloze items are
 * made from them, and chosen_items picks the ones to use. make_quizzes deals these out in turn,
 * and question_of puts the right answer on its shuffled key. The seed is taken from the words of
 * the text and serves both the making of the items and the shuffling. A text with too few items
 * ends in a NoQuizError.
 */
#include "quizmaker/quiz_maker.hpp"

#include <algorithm>
#include <set>

#include "quizmaker/word_classes.hpp"

namespace kestrave::quizmaker {

namespace {

constexpr std::size_t thirds = 3;
// The sum, 20, must equal items_in_all, as make_quizzes indexes that many chosen items.
constexpr std::array<std::size_t, thirds> wanted_per_third{7, 6, 7};
constexpr std::size_t least_per_third = 4;  // two for each quiz
constexpr std::size_t items_in_all = readings_disk::quiz_questions * made_quizzes;

std::uint64_t text_seed(const TextUnits& units) {
  std::string all;
  for (const Token& t : units.tokens) all += t.text + ' ';
  return mixed(0, all);
}

// A small generator of its own, so that the same seed gives the same keys
// with every standard library.
class Stir {
 public:
  explicit Stir(std::uint64_t seed) : state_(seed) {}
  // Each call moves the state on, so one call more or less changes the keys that follow, in the
  // second quiz too. The unsigned arithmetic may overflow: it wraps the same way everywhere.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

// Items of different answers, spread evenly over each third.
std::vector<ClozeItem> chosen_items(const TextUnits& units, std::vector<ClozeItem> items) {
  std::set<std::string> answers;
  // The first item of an answer stays; "Dog" and "dog" count as one answer.
  std::erase_if(items, [&](const ClozeItem& item) { return !answers.insert(lower_case(item.answer)).second; });
  std::array<std::vector<ClozeItem>, thirds> by_third;
  // With 100 tokens, token 33 falls in the first third (99 / 100 = 0) and token 34 in the second
  // (102 / 100 = 1).
  for (ClozeItem& item : items) by_third[item.token * thirds / units.tokens.size()].push_back(std::move(item));

  std::array<std::size_t, thirds> take{};
  std::size_t short_by = 0;
  for (std::size_t k = 0; k < thirds; ++k) {
    if (by_third[k].size() < least_per_third)
      throw NoQuizError("too few sentences to question in each third of the text (" +
                        std::to_string(by_third[k].size()) + " in the " +
                        (k == 0   ? "first"
                         : k == 1 ? "second"
                                  : "last") +
                        " third, " + std::to_string(least_per_third) + " needed)");
    take[k] = std::min(wanted_per_third[k], by_third[k].size());
    short_by += wanted_per_third[k] - take[k];
  }
  // Spare items fill the gap, from the first third on: with 10, 4 and 9 found, 7, 4 and 7 are
  // taken at first, then two more from the first third make 20.
  for (std::size_t k = 0; k < thirds && short_by > 0; ++k) {
    const std::size_t more = std::min(short_by, by_third[k].size() - take[k]);
    take[k] += more;
    short_by -= more;
  }
  if (short_by > 0)
    throw NoQuizError("too few sentences to question: " + std::to_string(items.size()) + " found, " +
                      std::to_string(items_in_all) + " needed for the two quizzes");

  std::vector<ClozeItem> out;
  for (std::size_t k = 0; k < thirds; ++k) {
    const std::size_t n = by_third[k].size();
    // Takes the middle of each of take[k] equal slices: 7 out of 10 gives the indices 0, 2, 3, 5,
    // 6, 7 and 9. As take[k] is never above n, no item comes twice.
    for (std::size_t j = 0; j < take[k]; ++j) out.push_back(by_third[k][(2 * j + 1) * n / (2 * take[k])]);
  }
  return out;
}

readings_disk::QuizQuestion question_of(const ClozeItem& item, int key) {
  readings_disk::QuizQuestion q;
  q.lines = item.lines;
  std::vector<std::string> wrong = item.wrong;
  std::sort(wrong.begin(), wrong.end(),
            [](const std::string& a, const std::string& b) { return lower_case(a) < lower_case(b); });
  std::size_t w = 0;
  // Key 3 gives wrong[0], wrong[1], the answer, wrong[2], wrong[3]. The item must bring at least
  // one wrong word for each key but the right one.
  for (std::size_t a = 0; a < readings_disk::quiz_answers; ++a)
    q.answers[a] = static_cast<int>(a) + 1 == key ? item.answer : wrong[w++];
  q.right = key;
  return q;
}

}  // namespace

QuizMaking make_quizzes(const readings_disk::ReadingSource& source) {
  QuizMaking made;
  made.units = text_units(source);
  if (made.units.tokens.empty()) throw NoQuizError("the text holds no sentence to question");
  const std::uint64_t seed = text_seed(made.units);
  const std::vector<ClassifiedWord> classes = classify(made.units);
  const std::vector<ClozeItem> chosen = chosen_items(made.units, cloze_items(made.units, classes, seed));

  Stir stir(seed);
  for (int quiz = 0; quiz < made_quizzes; ++quiz) {
    std::array<int, readings_disk::quiz_questions> keys{};
    // Two questions to a key: 1, 1, 2, 2 and so on. The swaps below only reorder them, so the
    // balance holds.
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<int>(i / 2) + 1;
    for (std::size_t i = keys.size() - 1; i > 0; --i) std::swap(keys[i], keys[stir.next() % (i + 1)]);
    for (std::size_t q = 0; q < readings_disk::quiz_questions; ++q) {
      // Alternately to the two quizzes, in the text's order.
      const ClozeItem& item = chosen[2 * q + static_cast<std::size_t>(quiz)];
      made.items[static_cast<std::size_t>(quiz)].push_back(item);
      made.quizzes[static_cast<std::size_t>(quiz)][q] = question_of(item, keys[q]);
    }
  }
  return made;
}

}  // namespace kestrave::quizmaker
