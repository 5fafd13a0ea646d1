// Puts a new reading's files on a disk folder all together or not at all:
// under the folder's lock (one kvdisk writer at a time), each file is
// written whole into a staging folder inside the disk and checked with the
// disk checker's rules; then a journal decides the change in one step, and
// the old files of the same names (matched without regard to case, as the
// trainer matches them) are moved aside and the new ones put in their
// place. A run killed after the journal is finished by the next run (or by
// the trainer's next read of the disk); one killed before it leaves the
// old reading and a staging folder that the next run removes. A failure on
// the way puts the old files back.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "kvdisk/new_reading.hpp"

namespace kestrave::kvdisk {

// A folder or file that cannot be made, written or replaced, with the
// path and the reason.
class DiskWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How a file is moved within the disk folder: a rename (the tests put a
// failing one in its place).
using FileMove = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;
void rename_file(const std::filesystem::path& from, const std::filesystem::path& to);

// Called after each step of the change, with what was done (the tests
// stop a run there, as a kill would).
using SwitchStep = std::function<void(const std::string& done)>;

void put_reading(const std::filesystem::path& disk_dir, const NewReading& reading, const FileMove& move = rename_file,
                 const SwitchStep& step = {});

}  // namespace kestrave::kvdisk
