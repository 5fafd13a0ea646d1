// The disk checker: proves that every file of a disk folder loads with
// the programs' own readers and makes sense. A program disk (kvrx1) holds
// the fifty recognition lists, a readings disk (kvrx2) the twenty reading
// files and forty quiz files; a folder may be both (drive A as installed).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/drives.hpp"
#include "platform/pc_error.hpp"

namespace kestrave::disk_check {

// Every problem of the folder, one line each: "FILE: problem". None when
// the folder is a good disk. With programs_dir (the installed programs'
// folder), the programs the disk names are checked to be those.
std::vector<std::string> check_disk(const std::string& folder, const std::string& programs_dir = {});

// The parts, each adding its lines. "required" says whether a missing
// file is a problem (it is when the disk's marker file is there).
void check_lists(Drives& drives, bool required, std::vector<std::string>& problems);
void check_readings(Drives& drives, bool required, std::vector<std::string>& problems);

// A problem line as printed: the control characters a broken file may
// have brought into it shown as \xNN, so that they never reach the
// terminal.
std::string printable(std::string_view line);

// What a failed load says, in a checker's words.
std::string load_failure(const PcError& e);

}  // namespace kestrave::disk_check
