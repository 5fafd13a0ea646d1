// The kinds of exercise that store a progress record, by the letter that
// starts the exercise label.
#pragma once

namespace kestrave {

enum class ExerciseKind : char {
  on_screen = 'C',
  manual = 'M',
  non_manual = 'O',
  push_down = 'D',
  push_up = 'U',
  power = 'P',
};

constexpr char kind_letter(ExerciseKind kind) { return static_cast<char>(kind); }

// The on-screen and the manual readings take a quiz; the others a
// self-rating.
constexpr bool takes_quiz(ExerciseKind kind) { return kind == ExerciseKind::on_screen || kind == ExerciseKind::manual; }

}  // namespace kestrave
