// The kinds of exercise that store a progress record, by the letter that
// starts the exercise label.
#pragma once

#include <array>

namespace kestrave {

enum class ExerciseKind : char {
  on_screen = 'C',
  manual = 'M',
  non_manual = 'O',
  push_down = 'D',
  push_up = 'U',
  power = 'P',
};

// Every kind, for the readers that take a label apart.
inline constexpr std::array exercise_kinds = {
    ExerciseKind::on_screen, ExerciseKind::manual,  ExerciseKind::non_manual,
    ExerciseKind::push_down, ExerciseKind::push_up, ExerciseKind::power,
};

constexpr char kind_letter(ExerciseKind kind) { return static_cast<char>(kind); }

// True for the letter that starts the label of one of the kinds.
constexpr bool is_kind_letter(char c) {
  for (const ExerciseKind kind : exercise_kinds)
    if (kind_letter(kind) == c) return true;
  return false;
}

// The on-screen and the manual readings take a quiz; the others a
// self-rating.
constexpr bool takes_quiz(ExerciseKind kind) { return kind == ExerciseKind::on_screen || kind == ExerciseKind::manual; }

}  // namespace kestrave
