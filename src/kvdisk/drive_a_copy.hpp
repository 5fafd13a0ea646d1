// A new drive-A folder for a student's own readings: a copy of the
// installed drive A (the program disk and the readings disk), so that the
// trainer started on it finds everything it finds on the installed one.
// The links to the programs (KVTRAIN.EXE, KVREPT.EXE) are made again to
// the programs themselves, whatever path the installed ones take there.
#pragma once

#include <filesystem>

#include "kvdisk/disk_update.hpp"

namespace kestrave::kvdisk {

// The installed drive A beside the folder of the running program, as the
// trainer finds it.
std::filesystem::path installed_drive_a(const std::filesystem::path& program_dir);

// Makes disk_dir (which must not exist; its parent must; a trailing "/"
// is allowed) as a copy of drive_a, whole or not at all: the copy is made
// beside it (".NAME.kvdisk-XXXXXX", locked while it is made) and renamed.
// A run killed on the way leaves only that copy beside, which the next run
// removes. False when another run made disk_dir first. Throws
// DiskWriteError. step is told each step, as put_reading tells its own.
bool copy_drive_a(const std::filesystem::path& drive_a, const std::filesystem::path& disk_dir,
                  const SwitchStep& step = {});

// The folder without a trailing "/": "NEWDIR/" names NEWDIR.
std::filesystem::path without_trailing_slash(const std::filesystem::path& dir);

// Removes the copies beside disk_dir that killed runs left (those no
// running copy holds locked).
void remove_copy_leftovers(const std::filesystem::path& disk_dir);

}  // namespace kestrave::kvdisk
