#include "kvdisk/drive_a_copy.hpp"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "kvdisk/disk_update.hpp"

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
    fs::copy_file(entry.path(), to);
  }
}

}  // namespace

fs::path installed_drive_a(const fs::path& program_dir) { return program_dir / ".." / "share" / "kestrave" / "disk-a"; }

void copy_drive_a(const fs::path& drive_a, const fs::path& disk_dir) {
  std::error_code ec;
  if (!fs::is_directory(drive_a, ec)) fail(drive_a, "the installed drive A is not there to copy");
  const fs::path parent = disk_dir.has_parent_path() ? disk_dir.parent_path() : fs::path(".");
  if (!fs::is_directory(parent, ec)) fail(parent, "no such folder");
  std::string pattern = (parent / ("." + disk_dir.filename().string() + ".kvdisk-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) fail(parent, std::string("cannot write: ") + std::strerror(errno));
  const fs::path copy = pattern;
  try {
    for (const auto& entry : fs::directory_iterator(drive_a)) copy_entry(entry, copy);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::rename(copy, disk_dir);
  } catch (const fs::filesystem_error& error) {
    fs::remove_all(copy, ec);
    fail(disk_dir, "cannot make the copy of drive A: " + error.code().message());
  }
}

}  // namespace kestrave::kvdisk
