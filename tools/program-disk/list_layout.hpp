// What the three list makers share: an exercise as it will stand in the
// file, the spread of the answers over the ten exercises, the credited word
// count, the fitting of a line to the screen and the file text itself.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "prng.hpp"
#include "skills/recognition_rules.hpp"

namespace kestrave::disk_maker {

struct Exercise {
  std::string target;
  std::array<std::string, recognition_candidates> lines;
  int answer = 1;  // the line holding the target, 1 to 9
};

// The longest a candidate line may be: lines inside the screen's frame.
inline constexpr std::size_t line_cap = static_cast<std::size_t>(framed_list_width);

// Ten answers that use every line number 1 to 9 once and one of them twice,
// in a random order.
std::vector<int> spread_answers(Random& random);

// The words the eye passes over to reach the match: the words of lines 1
// to the answer; for character groups one word for every 5 characters of
// the groups (blanks not counted), rounded to the nearest, at least 1.
int credited_words(ListKind kind, const Exercise& exercise);

// The units joined by the separator, units other than the one at keep
// (none when keep is past the end) dropped from the end until the line
// fits line_cap.
std::string fitted_line(std::vector<std::string> units, std::size_t keep, std::string_view separator);

// A candidate line of the units. The line that holds the match (target
// given) gets the target at a random place among per_line, and the fitting
// never drops it.
std::string candidate_line(std::vector<std::string> units, const std::string* target, std::size_t per_line,
                           Random& random, std::string_view separator);

// The next unit of the pool (taken in turn from next, going round) that
// is not in the line yet; nothing when every unit is.
std::optional<std::string> next_not_in(const std::vector<std::string>& pool, std::size_t& next,
                                       const std::vector<std::string>& line);

// The list file in the record form: one item a line, texts in double
// quotes with every comma written "~", the three numbers bare, CR LF line
// ends and the end-of-file character.
std::string list_file_text(ListKind kind, const std::vector<Exercise>& exercises);

// Reads the text back with the trainer's own loader and holds it to the
// list rules; a list that breaks one is a fault of the maker (thrown).
void check_list_text(ListKind kind, const std::string& name, const std::string& text);

}  // namespace kestrave::disk_maker
