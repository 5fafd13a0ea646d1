// The copy of drive A a new folder starts as, on a disk too small for it,
// and the program names of a drive A folder copied by hand, as check finds
// and mends them.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kvdisk/disk_update.hpp"
#include "kvdisk/drive_a_copy.hpp"
#include "temporary_folder.hpp"

namespace kestrave::kvdisk {
namespace {

namespace fs = std::filesystem;

const fs::path content = fs::path(KESTRAVE_SOURCE_DIR) / "content";

// Drive A as installed: both disks' files in one folder.
void make_drive_a(const fs::path& dir) {
  fs::create_directories(dir);
  for (const char* disk : {"program-disk", "readings-disk"})
    for (const auto& entry : fs::directory_iterator(content / disk))
      fs::copy_file(entry.path(), dir / entry.path().filename());
}

bool write_file(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool whole = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(fd) == 0 && whole;
}

// A mount namespace of the calling process's own, where it may mount: as
// root, or else as root of a user namespace of its own.
bool own_mount_namespace() {
  if (::unshare(CLONE_NEWNS) != 0) {
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !write_file("/proc/self/setgroups", "deny") ||
        !write_file("/proc/self/uid_map", "0 " + uid + " 1") || !write_file("/proc/self/gid_map", "0 " + gid + " 1"))
      return false;
  }
  // What is mounted here stays here.
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// What a child process that copies drive A onto a disk of disk_bytes
// reports: its message, then the names left on that disk, a line each.
// Empty when the machine lets no test mount a disk of its own.
std::string copy_onto_small_disk(const fs::path& drive_a, const fs::path& mount_point, int disk_bytes) {
  int channel[2];
  if (::pipe(channel) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    std::string report;
    if (own_mount_namespace() &&
        ::mount("tmpfs", mount_point.c_str(), "tmpfs", 0, ("size=" + std::to_string(disk_bytes)).c_str()) == 0) {
      try {
        copy_drive_a(drive_a, mount_point / "mine");
        report = "copied\n";
      } catch (const DiskWriteError& error) {
        report = std::string(error.what()) + "\n";
      }
      for (const auto& entry : fs::directory_iterator(mount_point)) report += entry.path().filename().string() + "\n";
    }
    const bool sent = ::write(channel[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(channel[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, got);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return report;
}

TEST(DriveACopy, OnADiskTooSmallNamesTheSystemsErrorAndLeavesNothing) {
  kestrave::testing::TemporaryFolder folder;
  make_drive_a(folder.path() / "disk-a");
  // A printed reading's text larger than the room the other files leave:
  // it is written in part when the room runs out.
  std::ofstream(folder.path() / "disk-a" / "r11.txt") << std::string(2048 * 1024, 'x');
  const fs::path small_disk = folder.path() / "small";
  fs::create_directories(small_disk);
  const std::string report = copy_onto_small_disk(folder.path() / "disk-a", small_disk, 1024 * 1024);
  if (report.empty()) GTEST_SKIP() << "this machine lets no test mount a small disk";
  EXPECT_EQ(report, (small_disk / "mine").string() + ": cannot make the copy of drive A: No space left on device\n");
}

}  // namespace
}  // namespace kestrave::kvdisk
