// The kinds of exercise that store a progress record: one row a kind with
// everything the programs know of it, its letter on the record, its names,
// how it is rated, and its best and its counter in the student file.
#pragma once

#include <array>
#include <cstddef>

#include "shell/student_record.hpp"

namespace kestrave {

// A new kind is an enumerator here and its row in `exercise_kinds`, in
// the same order.
enum class ExerciseKind {
  on_screen,
  manual,
  non_manual,
  push_down,
  push_up,
  power,
};

// How the comprehension of a kind is found.
enum class Rating { quiz, self_rating };
// A reading counts towards the effective speed; a drill does not.
enum class ExerciseGroup { reading, drill };

struct ExerciseKindRow {
  ExerciseKind kind;
  char letter;        // starts the exercise label of the kind's records
  const char* name;   // kvdisk's summary and plot
  const char* label;  // the chart's legend
  Rating rating;
  ExerciseGroup group;
  float StudentRecord::*best;
  float StudentRecord::*counter;  // numbers the label; none for a kind with a quiz
};

// Every kind, in the order kvdisk's summary and chart show them.
inline constexpr auto exercise_kinds = std::to_array<ExerciseKindRow>({
    {ExerciseKind::on_screen, 'C', "on-screen reading", "On-screen reading", Rating::quiz, ExerciseGroup::reading,
     &StudentRecord::best_on_screen_speed, nullptr},
    {ExerciseKind::manual, 'M', "manual reading", "Manual reading", Rating::quiz, ExerciseGroup::reading,
     &StudentRecord::best_manual_reading_speed, nullptr},
    {ExerciseKind::non_manual, 'O', "other reading", "Other reading", Rating::self_rating, ExerciseGroup::reading,
     &StudentRecord::best_other_reading_speed, &StudentRecord::other_reading_counter},
    {ExerciseKind::push_down, 'D', "push down drill", "Push down drill", Rating::self_rating, ExerciseGroup::drill,
     &StudentRecord::best_push_down_speed, &StudentRecord::push_down_counter},
    {ExerciseKind::push_up, 'U', "push up drill", "Push up drill", Rating::self_rating, ExerciseGroup::drill,
     &StudentRecord::best_push_up_speed, &StudentRecord::push_up_counter},
    {ExerciseKind::power, 'P', "power drill", "Power drill", Rating::self_rating, ExerciseGroup::drill,
     &StudentRecord::best_power_speed, &StudentRecord::power_counter},
});

constexpr bool kinds_in_order() {
  for (std::size_t i = 0; i < exercise_kinds.size(); ++i) {
    const ExerciseKindRow& row = exercise_kinds[i];
    if (static_cast<std::size_t>(row.kind) != i) return false;
    // Only the self-rated kinds count their exercises.
    if ((row.rating == Rating::quiz) != (row.counter == nullptr)) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (exercise_kinds[j].letter == row.letter) return false;
  }
  return true;
}
static_assert(kinds_in_order(),
              "a row for every kind in the enum's order, a letter of its own, a counter if self-rated");

constexpr const ExerciseKindRow& kind_row(ExerciseKind kind) { return exercise_kinds[static_cast<std::size_t>(kind)]; }
constexpr char kind_letter(ExerciseKind kind) { return kind_row(kind).letter; }
constexpr bool takes_quiz(ExerciseKind kind) { return kind_row(kind).rating == Rating::quiz; }
// The student's best average speed of a kind, and the count that numbers
// its label (only the self-rated kinds have one).
constexpr float StudentRecord::*best_speed_of(ExerciseKind kind) { return kind_row(kind).best; }
constexpr float StudentRecord::*counter_of(ExerciseKind kind) { return kind_row(kind).counter; }

// The kind whose label starts with the letter; none for any other letter.
constexpr const ExerciseKindRow* kind_of_letter(char letter) {
  for (const ExerciseKindRow& row : exercise_kinds)
    if (row.letter == letter) return &row;
  return nullptr;
}
constexpr bool is_kind_letter(char c) { return kind_of_letter(c) != nullptr; }

}  // namespace kestrave
