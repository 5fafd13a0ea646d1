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

[[noreturn]] void refuse(int e, const std::string& fault) {
  raise_pc_error(err::subscript_out_of_range, Location::list_limits,
                 "recognition list exercise " + std::to_string(e) + ": " + fault);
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
      refuse(e, "the answer " + file_number_text(ex.answer) + " names no line 1 to 9");
    if (!whole_in(ex.word_count, 1, max_word_count))
      refuse(e, "the word count " + file_number_text(ex.word_count) + " is not a whole number 1 to 99");
    if (ex.target.empty() || ex.target.size() > max_target_chars) refuse(e, "the target is not 1 to 79 characters");
    if (!(ex.width >= 1 && ex.width <= max_display_width))
      refuse(e, "the width " + file_number_text(ex.width) + " is not 1 to 72");
    const int column = candidate_column(ex.width);
    for (int k = 1; k <= recognition_candidates; ++k)
      if (candidate_end_column(column, ex.candidates[static_cast<std::size_t>(k - 1)]) > last_column)
        refuse(e, "candidate " + std::to_string(k) + " runs past column 79");
  }
}

}  // namespace kestrave
