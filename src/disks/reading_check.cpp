// The readings disk's part of the checker: the on-screen readings r1-r10,
// the manual readings r11-r20 and the quizzes q1-1 to q20-2 load with the
// trainer's loaders, and their counts and lengths fit the screens.
#include <cmath>
#include <sstream>

#include "disks/disk_check.hpp"
#include "readings/reading_files.hpp"
#include "readings/reading_selection.hpp"
#include "readings/word_count.hpp"
#include "shell/number_form.hpp"

namespace kestrave::disk_check {

namespace {

constexpr int on_screen_readings = 10;
constexpr int readings = 20;

// The word count the trainer takes when it loads the reading.
void trainers_word_count_rule(const std::string& name, double words, const std::string& shown,
                              std::vector<std::string>& problems) {
  try {
    check_word_count(words, shown);
  } catch (const PcError& e) {
    problems.push_back(name + ": " + e.what());
  }
}

void check_on_screen_reading(Drives& drives, const std::string& name, std::vector<std::string>& problems) {
  load_on_screen_reading(drives, name);
  // Read again item by item: the lines as converted, before fitting.
  ItemReader reader = ItemReader::from_file(drives, name);
  const ReadingHead head = read_reading_head(reader);
  std::size_t words = 0;
  // (The loader has refused a line longer than the screen shows.)
  for (int i = 1; i <= head.lines; ++i) words += count_words(converted(reader.text()));
  if (!reader.at_end()) problems.push_back(name + ": more lines than L = " + std::to_string(head.lines));
  if (head.words != static_cast<double>(words))
    problems.push_back(name + ": W is " + file_number_text(head.words) + " but the lines hold " +
                       std::to_string(words) + " words");
  trainers_word_count_rule(name, head.words, file_number_text(head.words), problems);
}

void check_manual_reading(Drives& drives, const std::string& name, std::vector<std::string>& problems) {
  const ManualWordCount count = load_manual_word_count(drives, name);
  if (!(count.value > 0)) problems.push_back(name + ": the word count " + count.text + " is not above 0");
  else trainers_word_count_rule(name, count.value, count.text, problems);
  ItemReader reader = ItemReader::from_file(drives, name);
  reader.text();
  if (!reader.at_end()) problems.push_back(name + ": more than the one item of a word count");
}

void check_quiz(Drives& drives, const std::string& name, std::vector<std::string>& problems) {
  const Quiz quiz = load_quiz(drives, name);
  for (std::size_t q = 0; q < quiz.size() / quiz_block_items; ++q) {
    const std::string question = name + ": question " + std::to_string(q + 1) + ": ";
    const auto item = [&quiz, q](std::size_t k) -> const std::string& { return quiz[q * quiz_block_items + k - 1]; };
    // (The loader has refused a question line or an answer longer than
    // the screen shows.)
    const double right = text_value(item(8));
    if (!is_number_text(item(8)) || right < 1 || right > 5 || std::floor(right) != right)
      problems.push_back(question + "the correct answer \"" + item(8) + "\" is not 1 to 5");
  }
  ItemReader reader = ItemReader::from_file(drives, name);
  read_quiz(reader);
  if (!reader.at_end()) problems.push_back(name + ": more than 80 items");
}

// Runs one file's check if the file is there; a missing one is a problem
// only on a readings disk.
template <typename Check>
void check_file(Drives& drives, const std::string& name, bool required, std::vector<std::string>& problems,
                Check check) {
  if (!drives.exists(name)) {
    if (required) problems.push_back(name + ": missing");
    return;
  }
  try {
    check(drives, name, problems);
  } catch (const PcError& e) {
    problems.push_back(name + ": " + load_failure(e));
  }
}

}  // namespace

void check_readings(Drives& drives, bool required, std::vector<std::string>& problems) {
  for (int r = 1; r <= readings; ++r) {
    const std::string reading = "r" + std::to_string(r);
    if (r <= on_screen_readings) check_file(drives, reading, required, problems, check_on_screen_reading);
    else check_file(drives, reading, required, problems, check_manual_reading);
    // A reading with neither quiz is read with the self-rating instead; one
    // quiz alone would leave the other's number asked for and missing.
    const std::string stem = "q" + std::to_string(r) + "-";
    const bool has_quiz = drives.exists(stem + "1") || drives.exists(stem + "2");
    for (int q = 1; q <= 2; ++q)
      check_file(drives, stem + std::to_string(q), required && has_quiz, problems, check_quiz);
  }
}

}  // namespace kestrave::disk_check
