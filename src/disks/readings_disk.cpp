#include "disks/readings_disk.hpp"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "disks/disk_files.hpp"
#include "disks/manual_fragment.hpp"
#include "disks/quiz_source.hpp"
#include "disks/reading_source.hpp"
#include "disks/screen_lines.hpp"
#include "disks/source_error.hpp"

namespace kestrave::readings_disk {

namespace {

// A source file is text of a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t max_source_bytes = 1'000'000;

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string read_source(const std::filesystem::path& dir, const std::string& name) {
  const auto path = dir / name;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) throw SourceError(name, 0, "missing in " + dir.string());
  if (std::filesystem::file_size(path, error) > max_source_bytes)
    throw SourceError(name, 0, "too large for a source text");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in && !in.eof()) throw SourceError(name, 0, "cannot be read");
  return text.str();
}

void write_whole(const std::filesystem::path& path, const std::string& bytes) {
  const auto temporary = std::filesystem::path(path.string() + ".new");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, path);
}

void add_reading(ReadingsDisk& disk, int reading, const ReadingSource& source) {
  MadeReading made = made_reading(reading, source);
  disk.files[made.file_name] = std::move(made.bytes);
  if (reading > last_on_screen_reading) disk.manual_readings += manual_reading_fragment(reading, source);
  disk.readings.push_back(made.summary);
}

}  // namespace

MadeReading made_reading(int reading, const ReadingSource& source) {
  MadeReading made{{reading, source.title, word_count(source), 0}, reading_file_name(reading), {}};
  if (reading <= last_on_screen_reading) {
    const auto lines = screen_lines(source);
    made.summary.screen_lines = lines.size();
    made.bytes = on_screen_reading_file(lines, made.summary.words);
  } else {
    made.bytes = manual_reading_file(made.summary.words);
  }
  return made;
}

std::string reading_source_name(int reading) { return "r" + two_digits(reading) + ".txt"; }

std::string quiz_source_name(int reading, int quiz) {
  return "q" + two_digits(reading) + "-" + std::to_string(quiz) + ".txt";
}

ReadingsDisk make_readings_disk(const std::filesystem::path& source_dir) {
  ReadingsDisk disk;
  disk.manual_readings =
      ".\\\" The readings 11 to 20 of the manual, made by make_readings_disk\n"
      ".\\\" from content/readings-source: do not edit, rerun it.\n";
  for (int reading = first_reading; reading <= last_reading; ++reading) {
    const std::string name = reading_source_name(reading);
    add_reading(disk, reading, parse_reading_source(name, read_source(source_dir, name)));
    for (int quiz = 1; quiz <= quizzes_per_reading; ++quiz) {
      const std::string quiz_name = quiz_source_name(reading, quiz);
      disk.files[quiz_file_name(reading, quiz)] =
          quiz_file(parse_quiz_source(quiz_name, read_source(source_dir, quiz_name)));
    }
  }
  return disk;
}

void write_disk_files(const ReadingsDisk& disk, const std::filesystem::path& disk_dir) {
  std::filesystem::create_directories(disk_dir);
  for (const auto& [name, bytes] : disk.files) write_whole(disk_dir / name, bytes);
}

void write_manual_readings(const ReadingsDisk& disk, const std::filesystem::path& file) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  write_whole(file, disk.manual_readings);
}

}  // namespace kestrave::readings_disk
