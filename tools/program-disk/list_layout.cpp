/*
 * Turns exercises into the text of a list file and checks that text. A maker takes its answers
 * from spread_answers and builds each line with candidate_line, which trims it through
 * fitted_line. list_file_text then writes the exercises with the counts worked out from them, and
 * check_list_text reads the result back and throws at the first broken rule.
 */
#include "list_layout.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "shell/item_file.hpp"

namespace kestrave::disk_maker {

namespace {

// One character replaces one, so a width measured before the marking still holds after it.
std::string comma_marked(std::string text) {
  std::replace(text.begin(), text.end(), ',', '~');
  return text;
}

std::string joined(const std::vector<std::string>& units, std::string_view separator) {
  std::string line;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i > 0) line += separator;
    line += units[i];
  }
  return line;
}

}  // namespace

std::vector<int> spread_answers(Random& random) {
  std::vector<int> answers;
  for (int k = 1; k <= recognition_candidates; ++k) answers.push_back(k);
  // The extra answer is drawn from the same range, so one line number comes up twice, and the
  // shuffle hides which one was added last.
  answers.push_back(static_cast<int>(random.below(recognition_candidates)) + 1);
  random.shuffle(answers);
  return answers;
}

int credited_words(ListKind kind, const Exercise& exercise) {
  std::size_t words = 0;
  std::size_t chars = 0;
  for (int k = 0; k < exercise.answer; ++k) {
    std::istringstream line(exercise.lines[static_cast<std::size_t>(k)]);
    for (std::string unit; line >> unit;) {
      ++words;
      chars += unit.size();
    }
  }
  // Adding 2 before dividing rounds to the nearest: 12 characters give 2 words, 13 give 3.
  const std::size_t credited = kind == ListKind::characters ? (chars + 2) / 5 : words;
  return static_cast<int>(std::max<std::size_t>(credited, 1));
}

std::string fitted_line(std::vector<std::string> units, std::size_t keep, std::string_view separator) {
  // A single unit is left alone even when it is longer than the cap, so the line can't become
  // empty.
  while (units.size() > 1 && joined(units, separator).size() > line_cap) {
    std::size_t drop = units.size() - 1;
    // When the last unit is the one to keep, the one before it goes instead, and keep moves down
    // with it: with three units and keep 2, unit 1 is dropped and keep becomes 1.
    if (drop == keep) --drop;
    units.erase(units.begin() + static_cast<std::ptrdiff_t>(drop));
    if (drop < keep) --keep;
  }
  return joined(units, separator);
}

std::string candidate_line(std::vector<std::string> units, const std::string* target, std::size_t per_line,
                           Random& random, std::string_view separator) {
  // Without a target, keep lies past the end, so any unit may be dropped.
  std::size_t keep = units.size();
  if (target) {
    // The place may be as high as per_line - 1, so units must hold at least that many entries for
    // the insertion to be valid.
    keep = random.below(per_line);
    units.insert(units.begin() + static_cast<std::ptrdiff_t>(keep), *target);
  }
  return fitted_line(std::move(units), keep, separator);
}

std::optional<std::string> next_not_in(const std::vector<std::string>& pool, std::size_t& next,
                                       const std::vector<std::string>& line) {
  for (std::size_t tries = 0; tries < pool.size(); ++tries) {
    // next grows without being reset, so a later call goes on where this one stopped; the
    // remainder brings it back into the pool. An empty pool skips the loop and gives nothing.
    const std::string& unit = pool[next++ % pool.size()];
    if (std::find(line.begin(), line.end(), unit) == line.end()) return unit;
  }
  return std::nullopt;
}

std::string list_file_text(ListKind kind, const std::vector<Exercise>& exercises) {
  std::string text;
  for (const Exercise& ex : exercises) {
    text += record_line({comma_marked(ex.target)});
    std::size_t width = 0;
    for (const std::string& line : ex.lines) {
      text += record_line({comma_marked(line)});
      // The width is that of the longest candidate line; the target doesn't count towards it.
      width = std::max(width, line.size());
    }
    text += record_line({static_cast<double>(ex.answer)});
    text += record_line({static_cast<double>(credited_words(kind, ex))});
    text += record_line({static_cast<double>(width)});
  }
  return text + end_of_file_char;
}

void check_list_text(ListKind kind, const std::string& name, const std::string& text) {
  ItemReader reader(text);
  const RecognitionList list = read_recognition_list(reader);
  for (int e = 1; e <= recognition_exercises; ++e)
    for (const std::string& problem : exercise_problems(kind, recognition_exercise(list, e)))
      throw std::logic_error(name + ": exercise " + std::to_string(e) + ": " + problem);
}

}  // namespace kestrave::disk_maker
