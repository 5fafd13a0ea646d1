#include "kvdisk/drive_a_copy.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "kvdisk/disk_update.hpp"
#include "kvdisk/file_copy.hpp"

namespace kestrave::kvdisk {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& path, const std::string& what) {
  throw DiskWriteError(path.string() + ": " + what);
}

// One entry of drive A into the copy: a file copied, a link to a program
// made again to where it leads; the build's own marks (names beginning
// with ".") and anything else left out.
void copy_entry(const fs::directory_entry& entry, const fs::path& copy) {
  const std::string name = entry.path().filename().string();
  if (name.starts_with(".")) return;
  const fs::path to = copy / name;
  if (entry.is_symlink()) {
    std::error_code ec;
    const fs::path target = fs::canonical(entry.path(), ec);
    if (!ec && fs::is_regular_file(target)) fs::create_symlink(target, to);
  } else if (entry.is_regular_file()) {
    copy_file_bytes(entry.path(), to);
  }
}

std::string copy_prefix(const fs::path& disk_dir) { return "." + disk_dir.filename().string() + ".kvdisk-"; }

fs::path parent_of(const fs::path& disk_dir) {
  return disk_dir.has_parent_path() ? disk_dir.parent_path() : fs::path(".");
}

// A descriptor holding the folder's advisory lock, or -1.
int locked(const fs::path& dir, bool wait) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

fs::path without_trailing_slash(const fs::path& dir) {
  fs::path path = dir;
  while (!path.has_filename() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
  return path;
}

void remove_copy_leftovers(const fs::path& dir) {
  const fs::path disk_dir = without_trailing_slash(dir);
  const std::string prefix = copy_prefix(disk_dir);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(parent_of(disk_dir), ec)) {
    if (!entry.path().filename().string().starts_with(prefix) || entry.is_symlink() || !entry.is_directory()) continue;
    const int fd = locked(entry.path(), false);
    if (fd < 0) continue;  // a run is making it now
    std::error_code ignored;
    fs::remove_all(entry.path(), ignored);
    ::close(fd);
  }
}

fs::path installed_drive_a(const fs::path& program_dir) { return program_dir / ".." / "share" / "kestrave" / "disk-a"; }

bool copy_drive_a(const fs::path& drive_a, const fs::path& dir, const SwitchStep& step) {
  const fs::path disk_dir = without_trailing_slash(dir);
  std::error_code ec;
  if (!fs::is_directory(drive_a, ec)) fail(drive_a, "the installed drive A is not there to copy");
  const fs::path parent = parent_of(disk_dir);
  if (!fs::is_directory(parent, ec)) fail(parent, "no such folder");
  remove_copy_leftovers(disk_dir);
  std::string pattern = (parent / (copy_prefix(disk_dir) + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) fail(parent, std::string("cannot write: ") + std::strerror(errno));
  const fs::path copy = pattern;
  if (step) step("copy made");
  // Locked while it is made, so that another run does not take it for a
  // killed run's leftover.
  const int lock = locked(copy, true);
  try {
    for (const auto& entry : fs::directory_iterator(drive_a)) {
      copy_entry(entry, copy);
      if (step) step("copied " + entry.path().filename().string());
    }
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    if (step) step("copy opened to all");
    fs::rename(copy, disk_dir);
  } catch (const fs::filesystem_error& error) {
    fs::remove_all(copy, ec);
    if (lock >= 0) ::close(lock);
    const auto code = error.code();
    // Another run made the folder in the meantime: it is the disk now.
    if ((code == std::errc::directory_not_empty || code == std::errc::file_exists) && fs::is_directory(disk_dir, ec))
      return false;
    fail(disk_dir, "cannot make the copy of drive A: " + code.message());
  }
  if (lock >= 0) ::close(lock);
  if (step) step("copy in place");
  return true;
}

}  // namespace kestrave::kvdisk
