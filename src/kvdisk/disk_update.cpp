/*
 * Replaces the files of one reading on a disk folder by way of a staging folder and staged_switch.
 * Under the folder's lock, put_reading clears up after earlier runs, writes and checks the new
 * files, lists the old files to move aside, and only then runs the switch. Until that last step
 * the reading's old files are left as they are, so a failed write or check costs only the staging
 * folder. Failures in writing, checking or switching reach the caller as DiskWriteError.
 */
#include "kvdisk/disk_update.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "disks/disk_check.hpp"
#include "kvdisk/drive_a_copy.hpp"
#include "platform/drives.hpp"
#include "platform/staged_switch.hpp"

namespace kestrave::kvdisk {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& path, const std::string& what) {
  throw DiskWriteError(path.string() + ": " + what);
}

// The lambda takes unsigned char because tolower is undefined for negative values, which bytes
// above 127 in a file name could otherwise give.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// O_EXCL makes an existing name an error, so a file is not overwritten and a name that comes twice
// in one reading fails here.
void write_synced(const fs::path& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) fail(path, std::strerror(errno));
  std::size_t done = 0;
  while (done < bytes.size()) {
    // write may take fewer bytes than asked: if 4096 of 5000 are taken, the next turn starts at
    // byte 4096 and asks for 904.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Kept because close may change errno before the message is made.
      const int error = errno;
      ::close(fd);
      fail(path, std::strerror(error));
    }
    done += static_cast<std::size_t>(n);
  }
  // The bytes are forced to storage before the switch can put the file in place of an old one.
  if (::fsync(fd) != 0 || ::close(fd) != 0) fail(path, std::strerror(errno));
}

// The files written beside the disk load with the trainer's loaders and
// keep the checker's rules, or the reading goes no further.
void check_staged(const fs::path& staged) {
  Drives drives(staged.string(), staged.string());
  std::vector<std::string> problems;
  disk_check::check_readings(drives, false, problems);
  if (!problems.empty()) throw DiskWriteError("the reading's files do not pass the check: " + problems.front());
}

// This run's staging folder, removed when the run ends by any failure
// (a switch that failed has put it back in order first).
class StageRemoval {
 public:
  explicit StageRemoval(fs::path stage) : stage_(std::move(stage)) {}
  ~StageRemoval() {
    // The error_code form keeps remove_all from throwing, which in a destructor during another
    // exception would end the program.
    std::error_code ignored;
    fs::remove_all(stage_, ignored);
  }
  StageRemoval(const StageRemoval&) = delete;
  StageRemoval& operator=(const StageRemoval&) = delete;

 private:
  fs::path stage_;
};

// The entries of the folder that the trainer would take for one of the
// names.
std::vector<fs::path> same_named(const fs::path& disk_dir, const std::vector<std::string>& names) {
  std::vector<std::string> wanted;
  for (const auto& name : names) wanted.push_back(lower(name));
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(disk_dir)) {
    const std::string name = lower(entry.path().filename().string());
    if (std::find(wanted.begin(), wanted.end(), name) == wanted.end()) continue;
    // A real folder stops the change before any file is moved; a link to a folder is accepted,
    // since moving it moves only the link.
    if (entry.is_directory() && !entry.is_symlink()) fail(entry.path(), "is a folder, not a file of the disk");
    // The spelling on the disk is kept, and one wanted name can find several entries, such as R5
    // and r5 where the file system tells case apart.
    found.push_back(entry.path());
  }
  return found;
}

}  // namespace

void rename_file(const fs::path& from, const fs::path& to) { fs::rename(from, to); }

void put_reading(const fs::path& disk_dir, const NewReading& reading, const FileMove& move, const SwitchStep& step) {
  namespace sw = staged_switch;
  const std::string folder = disk_dir.string();
  try {
    const sw::FolderLock lock(folder);
    if (step) step("locked");
    // What earlier runs left: a decided change finished, staging removed.
    sw::finish_switch(folder);
    // Must come after finish_switch, as a decided change may still need files from its staging
    // folder.
    sw::remove_leftovers(folder);
    remove_copy_leftovers(disk_dir);
    if (step) step("leftovers removed");

    sw::Plan plan;
    plan.stage = sw::make_stage(folder, step);
    // Declared after the lock and so destroyed before it: the staging folder is gone before
    // another writer can enter.
    const StageRemoval removal(disk_dir / plan.stage);
    const fs::path staged = disk_dir / plan.stage / "new";
    for (const auto& [name, bytes] : reading.files) {
      write_synced(staged / name, bytes);
      if (step) step("wrote new/" + name);
    }
    check_staged(staged);
    if (step) step("staged");

    // Dropped names go only into the search for old files, so they are moved aside with nothing
    // new put in their place.
    std::vector<std::string> names = reading.dropped;
    for (const auto& [name, bytes] : reading.files) {
      names.push_back(name);
      plan.new_names.push_back(name);
    }
    for (const auto& path : same_named(disk_dir, names)) plan.old_names.push_back(path.filename().string());
    std::sort(plan.old_names.begin(), plan.old_names.end());  // the same steps in every folder
    // Turns a failed rename into the switch's own error type, which the handler below reports with
    // the disk's path.
    const sw::Move checked_move = [&](const std::string& from, const std::string& to) {
      try {
        move(from, to);
      } catch (const fs::filesystem_error& error) {
        throw sw::SwitchError(from + ": cannot move: " + error.code().message());
      }
    };
    sw::run_switch(folder, plan, step, checked_move);
  } catch (const sw::SwitchError& error) {
    fail(disk_dir, std::string("cannot replace the reading's files: ") + error.what());
  }
}

}  // namespace kestrave::kvdisk
