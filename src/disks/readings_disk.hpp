// The whole readings disk and the manual's readings, made from the source
// folder of the writers (rNN.txt and qNN-K.txt, NN from 01 to 20, K 1 or
// 2). Everything is made and checked in memory first, so that a source
// that breaks a rule leaves the disk as it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "disks/reading_source.hpp"

namespace kestrave::readings_disk {

inline constexpr int first_reading = 1;
inline constexpr int last_on_screen_reading = 10;
inline constexpr int last_reading = 20;
inline constexpr int quizzes_per_reading = 2;

// The disk marker, kept as it is when the disk is written.
inline constexpr const char* readings_disk_marker = "kvrx2";

struct ReadingSummary {
  int reading = 0;
  std::string title;
  std::size_t words = 0;
  std::size_t screen_lines = 0;  // readings 1 to 10 only
};

struct ReadingsDisk {
  std::map<std::string, std::string> files;  // disk name -> bytes
  std::string manual_readings;               // the groff fragment of readings 11 to 20
  std::vector<ReadingSummary> readings;
};

// One reading's file on the disk (r1 to r10 its screen lines, r11 to r20
// its word count) with its summary: what the bundled disk and a student's
// own readings are made by alike. Throws SourceError for a reading the
// screen cannot hold.
struct MadeReading {
  ReadingSummary summary;
  std::string file_name;
  std::string bytes;
};
MadeReading made_reading(int reading, const ReadingSource& source);

// The source file names: "r07.txt", "q07-1.txt".
std::string reading_source_name(int reading);
std::string quiz_source_name(int reading, int quiz);

// Reads every source of the folder. A missing or unreadable source and
// any broken rule throw SourceError.
ReadingsDisk make_readings_disk(const std::filesystem::path& source_dir);

// Writes the disk's files into a folder (made if missing), each replaced
// whole. Other files there (the disk marker among them) are left alone.
// Throws std::runtime_error when a file cannot be written.
void write_disk_files(const ReadingsDisk& disk, const std::filesystem::path& disk_dir);
// Writes the groff fragment (its folder made if missing).
void write_manual_readings(const ReadingsDisk& disk, const std::filesystem::path& file);

}  // namespace kestrave::readings_disk
