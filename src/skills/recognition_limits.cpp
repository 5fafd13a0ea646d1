#include "skills/recognition_limits.hpp"

#include <cmath>
#include <string>

#include "platform/pc_error.hpp"
#include "shell/number_form.hpp"

namespace kestrave {

namespace {

constexpr int last_column = 79;
constexpr double max_word_count = 99;

bool whole_in(double v, double low, double high) { return v >= low && v <= high && std::floor(v) == v; }

// The fault of exercise e, at its item of the block (from the block's
// last item back: 0 the width, 1 the word count, 2 the answer, 12 the
// target; the candidates 11 to 3).
[[noreturn]] void refuse(int e, int back, const std::string& fault) {
  const int item = recognition_block_items * e - back;
  raise_pc_error(err::subscript_out_of_range, Location::list_limits,
                 "recognition list exercise " + std::to_string(e) + ", item " + std::to_string(item) + ": " + fault);
}

// The number text of k, ") " and the candidate, from the candidates' column.
int candidate_end_column(int column, std::string_view candidate) {
  return column + static_cast<int>(std::string(" 1) ").size() + candidate.size()) - 1;
}

}  // namespace

void check_drill_limits(const RecognitionList& list) {
  for (int e = 1; e <= recognition_exercises; ++e) {
    const RecognitionExercise ex = recognition_exercise(list, e);
    if (!whole_in(ex.answer, 1, recognition_candidates))
      refuse(e, 2, "the answer " + file_number_text(ex.answer) + " names no line 1 to 9");
    if (!whole_in(ex.word_count, 1, max_word_count))
      refuse(e, 1, "the word count " + file_number_text(ex.word_count) + " is not a whole number 1 to 99");
    if (ex.target.empty() || ex.target.size() > max_target_chars) refuse(e, 12, "the target is not 1 to 79 characters");
    if (!(ex.width >= 1 && ex.width <= max_display_width))
      refuse(e, 0, "the width " + file_number_text(ex.width) + " is not 1 to 72");
    const int column = candidate_column(ex.width);
    for (int k = 1; k <= recognition_candidates; ++k)
      if (candidate_end_column(column, ex.candidates[static_cast<std::size_t>(k - 1)]) > last_column)
        refuse(e, 12 - k, "candidate " + std::to_string(k) + " runs past column 79");
  }
}

}  // namespace kestrave
