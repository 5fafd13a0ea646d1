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
#include "platform/drives.hpp"

namespace kestrave::kvdisk {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const fs::path& path, const std::string& what) {
  throw DiskWriteError(path.string() + ": " + what);
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

void write_synced(const fs::path& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) fail(path, std::strerror(errno));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = errno;
      ::close(fd);
      fail(path, std::strerror(error));
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) fail(path, std::strerror(errno));
}

void sync_folder(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A folder of its own inside the disk folder, on the same file system,
// so that every move out of it is a rename; removed with what is left.
class Staging {
 public:
  explicit Staging(const fs::path& disk_dir) {
    std::string pattern = (disk_dir / ".kvdisk-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) fail(disk_dir, std::string("cannot write: ") + std::strerror(errno));
    path_ = pattern;
  }
  ~Staging() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The files written beside the disk load with the trainer's loaders and
// keep the checker's rules, or the reading goes no further.
void check_staged(const fs::path& staged) {
  Drives drives(staged.string(), staged.string());
  std::vector<std::string> problems;
  disk_check::check_readings(drives, false, problems);
  if (!problems.empty()) throw DiskWriteError("the reading's files do not pass the check: " + problems.front());
}

struct Move {
  fs::path from;
  fs::path to;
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
    if (entry.is_directory() && !entry.is_symlink()) fail(entry.path(), "is a folder, not a file of the disk");
    found.push_back(entry.path());
  }
  return found;
}

}  // namespace

void rename_file(const fs::path& from, const fs::path& to) { fs::rename(from, to); }

void put_reading(const fs::path& disk_dir, const NewReading& reading, const FileMove& move) {
  const Staging staging(disk_dir);
  const fs::path staged = staging.path() / "new";
  const fs::path old = staging.path() / "old";
  fs::create_directory(staged);
  fs::create_directory(old);
  for (const auto& [name, bytes] : reading.files) write_synced(staged / name, bytes);
  check_staged(staged);

  std::vector<std::string> names = reading.dropped;
  for (const auto& [name, bytes] : reading.files) names.push_back(name);
  std::vector<Move> done;
  try {
    for (const auto& path : same_named(disk_dir, names)) {
      move(path, old / path.filename());
      done.push_back({path, old / path.filename()});
    }
    for (const auto& [name, bytes] : reading.files) {
      move(staged / name, disk_dir / name);
      done.push_back({staged / name, disk_dir / name});
    }
  } catch (const fs::filesystem_error& error) {
    std::error_code ignored;
    for (auto back = done.rbegin(); back != done.rend(); ++back) fs::rename(back->to, back->from, ignored);
    fail(disk_dir, std::string("cannot replace the reading's files: ") + error.code().message());
  }
  sync_folder(disk_dir);
}

}  // namespace kestrave::kvdisk
