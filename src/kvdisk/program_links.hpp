// The program names of a drive-A folder (KVTRAIN.EXE, KVREPT.EXE) made
// links to the installed programs again. A folder copied by hand from one
// whose links were relative has links that lead nowhere; the programs
// refuse to start anything but the installed programs themselves.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kestrave::kvdisk {

// Makes each program name of folder that is not the installed program of
// programs_dir a link to that program's absolute path, each in one rename.
// A link is replaced, and so is a file that holds the program's very
// bytes; any other file or folder of that name is left as it is. One line
// for each name mended or left, "NAME: what was done".
std::vector<std::string> mend_program_links(const std::string& folder, const std::filesystem::path& programs_dir);

}  // namespace kestrave::kvdisk
