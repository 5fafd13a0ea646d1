/*
 * Maps an exercise kind to the StudentRecord fields holding its best speed and its exercise count,
 * as member pointers the caller applies to a record of its own. Both lookups search one table,
 * which compile-time checks tie to exercise_kinds and takes_quiz.
 */
#include <algorithm>
#include <array>

#include "readings/report_values.hpp"

namespace kestrave {

namespace {

struct KindFigures {
  ExerciseKind kind;
  float StudentRecord::*best;
  // Null for the kinds that end in a quiz, so it must not be applied to a record before that is
  // ruled out.
  float StudentRecord::*counter;
};

constexpr std::array<KindFigures, 6> kind_figures = {{
    {ExerciseKind::on_screen, &StudentRecord::best_on_screen_speed, nullptr},
    {ExerciseKind::manual, &StudentRecord::best_manual_reading_speed, nullptr},
    {ExerciseKind::non_manual, &StudentRecord::best_other_reading_speed, &StudentRecord::other_reading_counter},
    {ExerciseKind::push_down, &StudentRecord::best_push_down_speed, &StudentRecord::push_down_counter},
    {ExerciseKind::push_up, &StudentRecord::best_push_up_speed, &StudentRecord::push_up_counter},
    {ExerciseKind::power, &StudentRecord::best_power_speed, &StudentRecord::power_counter},
}};

static_assert(kind_figures.size() == exercise_kinds.size(), "every kind has its figures");
// Only the self-rated kinds count their exercises.
static_assert(std::all_of(kind_figures.begin(), kind_figures.end(),
                          [](const KindFigures& f) { return takes_quiz(f.kind) == (f.counter == nullptr); }));

// The search result is dereferenced without a test for the end, so every kind passed in needs a
// row. The size check counts rows and does not compare their kinds.
const KindFigures& figures(ExerciseKind kind) {
  return *std::find_if(kind_figures.begin(), kind_figures.end(), [&](const KindFigures& f) { return f.kind == kind; });
}

}  // namespace

float StudentRecord::*best_speed_of(ExerciseKind kind) { return figures(kind).best; }
float StudentRecord::*counter_of(ExerciseKind kind) { return figures(kind).counter; }

}  // namespace kestrave
