// The entries of drive A the programs treat specially, checked as the
// programs will take them: the disk markers must be regular files, and a
// program the trainer starts by its disk name (KVTRAIN.EXE, KVREPT.EXE)
// must be the installed program itself, a link to it.
#pragma once

#include <string>
#include <vector>

namespace kestrave::disk_check {

// Adds "kvrx1: ..." for every marker that is there but is not a regular
// file (a link, a folder, a pipe).
void check_markers(const std::string& folder, std::vector<std::string>& problems);

// Adds a line for each program name of the folder that is not the
// installed program of programs_dir.
void check_programs(const std::string& folder, const std::string& programs_dir, std::vector<std::string>& problems);

}  // namespace kestrave::disk_check
