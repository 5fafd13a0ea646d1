/*
 * Prints one or both quizzes of a reading as text that can be edited. show_quizzes checks the
 * folder, loads each quiz file and has source_of sort its flat list of items into questions. The
 * whole text is gathered before any is written, so a failure on the second quiz leaves the output
 * untouched.
 */
#include "kvdisk/quiz_command.hpp"

#include <filesystem>
#include <ostream>
#include <stdexcept>

#include "disks/disk_files.hpp"
#include "disks/plain_text.hpp"
#include "disks/quiz_source.hpp"
#include "disks/readings_disk.hpp"
#include "platform/drives.hpp"
#include "readings/reading_files.hpp"

namespace kestrave::kvdisk {

namespace {

namespace rd = readings_disk;

// The quiz file's 80 items back in the writer's form.
rd::QuizSource source_of(const Quiz& items, const std::string& name) {
  rd::QuizSource quiz;
  for (std::size_t q = 0; q < quiz.size(); ++q) {
    // Within a question's block, items 0 and 1 are its lines, the answers start at 2, and item 7
    // is the right answer's number.
    const std::size_t at = q * quiz_block_items;
    quiz[q].lines = {items[at], items[at + 1]};
    for (std::size_t a = 0; a < rd::quiz_answers; ++a) quiz[q].answers[a] = items[at + 2 + a];
    const std::string& right = items[at + 7];
    // The length is tested first, so right[0] is read only from a text of one character: "3"
    // passes, "0" and "12" do not.
    if (right.size() != 1 || right[0] < '1' || right[0] > '5')
      throw std::runtime_error(name + ": question " + std::to_string(q + 1) + " has no right answer 1 to 5");
    quiz[q].right = right[0] - '0';
  }
  return quiz;
}

}  // namespace

int show_quizzes(const ShowQuiz& command, std::ostream& out) {
  std::error_code ec;
  // With ec given, a failed lookup counts as no folder instead of throwing a filesystem error.
  if (!std::filesystem::is_directory(command.disk, ec)) throw std::runtime_error(command.disk + ": no such folder");
  Drives drives(command.disk, command.disk);
  if (!drives.exists(rd::readings_disk_marker))
    throw std::runtime_error(command.disk + ": not a readings disk (no kvrx2)");
  std::vector<int> wanted;
  // Without a number both are wanted, and a reading that lacks either is refused.
  if (command.quiz) wanted.push_back(*command.quiz);
  else wanted = {1, 2};
  std::string text;
  for (const int quiz : wanted) {
    const std::string name = rd::quiz_file_name(command.number, quiz);
    if (!drives.exists(name)) {
      throw std::runtime_error(command.disk + ": reading " + std::to_string(command.number) + " has no quiz " +
                               std::to_string(quiz) + " (" + name + ")");
    }
    const rd::QuizSource source = source_of(load_quiz(drives, name), name);
    if (!text.empty()) text += "\n";
    text += "# Reading " + std::to_string(command.number) + ", quiz " + std::to_string(quiz) + " (" + name +
            "): kvdisk add-reading --quiz" + std::to_string(quiz) + " FILE takes it back\n\n";
    text += rd::quiz_source_text(source);
  }
  out << rd::utf8_text(text);
  return exit_done;
}

}  // namespace kestrave::kvdisk
