/*
 * Runs the checks of one disk folder in a fixed order and gathers their lines in one list. A path
 * that is no folder, or a switch that cannot be settled, ends the check with a single line.
 * Otherwise the two marker results are passed on to the list and readings checks, where they
 * decide whether a missing file is a problem.
 */
#include "disks/disk_check.hpp"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "disks/drive_a_entries.hpp"
#include "shell/item_file.hpp"

namespace kestrave::disk_check {

namespace {

// Whether the marker file is there, with a problem line when it is there
// but does not hold its first item.
bool marker_present(Drives& drives, std::string_view name, std::string_view first_item,
                    std::vector<std::string>& problems) {
  if (!drives.exists(name)) return false;
  try {
    const std::string item = read_first_item(drives, name);
    if (item != first_item)
      problems.push_back(std::string(name) + ": first item is \"" + item + "\", not \"" + std::string(first_item) +
                         "\"");
  } catch (const PcError& e) {
    problems.push_back(std::string(name) + ": " + load_failure(e));
  }
  // A marker that fails to load or holds the wrong item still counts as present, so the files of
  // its disk are still required.
  return true;
}

}  // namespace

std::string printable(std::string_view line) {
  std::string out;
  for (char c : line) {
    // Without the cast, bytes from 128 up would be negative where char is signed and would pass
    // the test for below 32; as it is they are kept unchanged. Byte 27 becomes "\x1B", four
    // characters and the closing zero in code.
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127) {
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02X", u);
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

std::string load_failure(const PcError& e) {
  // Tested before the code, so a line-length failure keeps its own message whatever its code is.
  if (e.location() == static_cast<int>(Location::line_length)) return e.what();
  switch (e.code()) {
    case err::input_past_end: return "fewer items than its layout needs (input past end)";
    case err::file_not_found: return "missing";
    default: return std::string(e.what()) + " (error " + std::to_string(e.code()) + ")";
  }
}

std::vector<std::string> check_disk(const std::string& folder, const std::string& programs_dir) {
  std::vector<std::string> problems;
  std::error_code ec;
  // With the error code passed in, a failed lookup does not throw but reads as "not a folder".
  if (!std::filesystem::is_directory(folder, ec)) {
    problems.push_back(folder + ": not a folder");
    return problems;
  }
  Drives drives(folder, folder);
  // A change kvdisk left unfinished is finished first; one that cannot be
  // is the disk's one problem, not one for each of its files.
  try {
    drives.settle_switch('A');
  } catch (const PcError& e) {
    problems.push_back(folder + ": " + load_failure(e));
    return problems;
  }
  check_markers(folder, problems);
  if (!programs_dir.empty()) check_programs(folder, programs_dir, problems);
  const bool program_disk = marker_present(drives, "kvrx1", "PROGRAM", problems);
  const bool readings_disk = marker_present(drives, "kvrx2", "READING", problems);
  if (!program_disk && !readings_disk)
    problems.push_back(folder + ": neither kvrx1 nor kvrx2, so neither a program disk nor a readings disk");
  check_lists(drives, program_disk, problems);
  check_readings(drives, readings_disk, problems);
  return problems;
}

}  // namespace kestrave::disk_check
