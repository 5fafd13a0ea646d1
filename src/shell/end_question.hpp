// Esc in a running exercise: the exercise stands still while a question on
// the prompt line asks whether to end it. Y ends the exercise and goes back
// to the menu with nothing stored; any other key lets it go on where it
// stopped.
#pragma once

#include "shell/session.hpp"

namespace kestrave {

// Thrown when the student ends an exercise: the menu loop takes it as the
// end of the running command. Nothing has been stored by then: exercises
// store only from their report, after they have run.
struct ExerciseEnded {};

inline constexpr std::string_view end_question_text = "DO YOU WANT TO END THIS EXERCISE?(Y/N)";

// Asks the question. Y or y throws ExerciseEnded; any other key puts the
// prompt line and the key-help line back as they were and returns. The
// exercise clock is held meanwhile: the time the question stood is not the
// exercise's.
void end_exercise_question(Session& s);

}  // namespace kestrave
