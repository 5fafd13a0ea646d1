// kvdisk quiz: the quizzes of a reading on a drive-A folder, as text with
// their right answers, in the form add-reading's --quiz1 and --quiz2 take
// back, so that a teacher can read and change them.
#pragma once

#include <iosfwd>

#include "kvdisk/command_line.hpp"
#include "kvdisk/commands.hpp"

namespace kestrave::kvdisk {

// Throws std::runtime_error for a folder that is no readings disk, a
// reading with no quiz, and a quiz file the trainer would refuse.
int show_quizzes(const ShowQuiz& command, std::ostream& out);

}  // namespace kestrave::kvdisk
