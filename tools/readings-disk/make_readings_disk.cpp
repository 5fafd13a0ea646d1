// make_readings_disk: makes the readings disk (r1 to r20, q1-1 to q20-2)
// and the manual's printed readings from the writers' source texts, and
// refuses any source that breaks a rule of the disk or of the screen.
//
//   make_readings_disk SOURCE_DIR [--disk DIR] [--manual-readings FILE] [--list]
//
// --disk writes the disk's files into DIR (the disk marker kvrx2 there is
// left alone); --manual-readings writes the groff fragment of readings 11
// to 20; --list prints each reading's word count (and screen lines).
// Exit status: 0 done, 1 a source breaks a rule (or a file cannot be
// written), 2 wrong arguments.
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "disks/readings_disk.hpp"
#include "disks/source_error.hpp"

namespace {

namespace rd = kestrave::readings_disk;

struct Arguments {
  std::filesystem::path source_dir;
  std::optional<std::filesystem::path> disk_dir;
  std::optional<std::filesystem::path> manual_readings;
  bool list = false;
};

constexpr std::string_view usage =
    "usage: make_readings_disk SOURCE_DIR [--disk DIR] [--manual-readings FILE] [--list]\n";

std::optional<Arguments> parsed(const std::vector<std::string_view>& args) {
  Arguments parsed_args;
  bool have_source = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "--disk" && has_value) parsed_args.disk_dir = args[++i];
    else if (arg == "--manual-readings" && has_value) parsed_args.manual_readings = args[++i];
    else if (arg == "--list") parsed_args.list = true;
    else if (!arg.starts_with("--") && !have_source) {
      parsed_args.source_dir = arg;
      have_source = true;
    } else {
      return std::nullopt;
    }
  }
  if (!have_source) return std::nullopt;
  return parsed_args;
}

void list_readings(const rd::ReadingsDisk& disk) {
  for (const auto& reading : disk.readings) {
    std::cout << "r" << reading.reading << ": " << reading.words << " words";
    if (reading.screen_lines > 0) std::cout << ", " << reading.screen_lines << " lines";
    std::cout << "  (" << reading.title << ")\n";
  }
}

// Files in the disk folder that the disk does not hold any more (a
// renamed or dropped reading) are pointed out, not removed.
void note_strays(const rd::ReadingsDisk& disk, const std::filesystem::path& disk_dir) {
  for (const auto& entry : std::filesystem::directory_iterator(disk_dir)) {
    const std::string name = entry.path().filename().string();
    if (name != rd::readings_disk_marker && !disk.files.contains(name))
      std::cerr << "make_readings_disk: note: " << entry.path().string() << " is not a file of the readings disk\n";
  }
  if (!std::filesystem::exists(disk_dir / rd::readings_disk_marker))
    std::cerr << "make_readings_disk: note: the disk marker " << rd::readings_disk_marker << " is missing in "
              << disk_dir.string() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = parsed(std::vector<std::string_view>(argv + 1, argv + argc));
  if (!args) {
    std::cerr << usage;
    return 2;
  }
  try {
    const rd::ReadingsDisk disk = rd::make_readings_disk(args->source_dir);
    if (args->disk_dir) {
      rd::write_disk_files(disk, *args->disk_dir);
      note_strays(disk, *args->disk_dir);
    }
    if (args->manual_readings) rd::write_manual_readings(disk, *args->manual_readings);
    if (args->list) list_readings(disk);
  } catch (const rd::SourceError& error) {
    std::cerr << "make_readings_disk: "
              << rd::SourceError::place((args->source_dir / error.file()).string(), error.line()) << ": "
              << error.reason() << "\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "make_readings_disk: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
