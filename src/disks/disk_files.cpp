/*
 * Builds each file of the readings disk as one string in memory and writes nothing itself. Texts
 * pass through text_line, which marks them before they become a record, and counts go in as number
 * items; closed then ends the whole file once, after its last record.
 */
#include "disks/disk_files.hpp"

#include <algorithm>

#include "shell/item_file.hpp"

namespace kestrave::readings_disk {

namespace {

std::string text_line(std::string_view text) { return record_line({marked(text)}); }

std::string closed(std::string data) { return data + end_of_file_char; }

double counted(std::size_t n) { return static_cast<double>(n); }

}  // namespace

std::string marked(std::string_view text) {
  std::string item(text);
  // Only the first blank is marked, later ones stay: " one, two" becomes "^one~ two".
  if (!item.empty() && item.front() == ' ') item.front() = '^';
  std::replace(item.begin(), item.end(), ',', '~');
  return item;
}

std::string on_screen_reading_file(const std::vector<std::string>& lines, std::size_t words) {
  // The counts come first, and the line count is taken from the same vector the loop writes, so
  // the two always agree.
  std::string data = record_line({counted(lines.size()), counted(words)});
  for (const auto& line : lines) data += text_line(line);
  return closed(std::move(data));
}

std::string manual_reading_file(std::size_t words) { return closed(record_line({counted(words)})); }

std::string quiz_file(const QuizSource& quiz) {
  std::string data;
  for (const auto& question : quiz) {
    // The order is fixed: the question's lines, its answers, then the number of the right one.
    for (const auto& line : question.lines) data += text_line(line);
    for (const auto& answer : question.answers) data += text_line(answer);
    data += record_line({static_cast<double>(question.right)});
  }
  return closed(std::move(data));
}

std::string reading_file_name(int reading) { return "r" + std::to_string(reading); }

std::string quiz_file_name(int reading, int quiz) { return "q" + std::to_string(reading) + "-" + std::to_string(quiz); }

}  // namespace kestrave::readings_disk
