// The copy of drive A a new folder starts as, on a disk too small for it,
// and the program names of a drive-A folder copied by hand, as check finds
// them and --fix mends them.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "kvdisk/commands.hpp"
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

// An install with drive A as older builds made it, its program names
// linked relatively ("../../../bin/kvtrain"), and a copy of that drive A
// made by hand for a class, where those links lead nowhere.
struct HandMadeCopy : ::testing::Test {
  HandMadeCopy() {
    fs::create_directories(bin());
    for (const char* program : {"kvtrain", "kvrept"}) {
      std::ofstream(bin() / program) << "the program " << program;
      fs::permissions(bin() / program, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }
    const fs::path installed = folder.path() / "share" / "kestrave" / "disk-a";
    make_drive_a(installed);
    fs::create_symlink("../../../bin/kvtrain", installed / "KVTRAIN.EXE");
    fs::create_symlink("../../../bin/kvrept", installed / "KVREPT.EXE");
    fs::create_directories(copy().parent_path());
    fs::copy(installed, copy(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }

  fs::path bin() const { return folder.path() / "bin"; }
  fs::path copy() const { return folder.path() / "class" / "disk-a"; }
  std::string check(bool fix) {
    out.str("");
    std::ostringstream err;
    std::vector<std::string> args{"check"};
    if (fix) args.push_back("--fix");
    args.push_back(copy().string());
    const int status = run_kvdisk(args, Environment{bin(), [](const std::string&) { return std::nullopt; }}, out, err);
    EXPECT_EQ(err.str(), "");
    return std::to_string(status) + "\n" + out.str();
  }

  kestrave::testing::TemporaryFolder folder;
  std::ostringstream out;
};

TEST_F(HandMadeCopy, CheckNamesTheBrokenLinksAndFixMendsThem) {
  const std::string trainer = (bin() / "kvtrain").string();
  const std::string report = (bin() / "kvrept").string();
  EXPECT_EQ(check(false),
            "1\n"
            "KVTRAIN.EXE: not the installed kvtrain (" +
                trainer +
                "); the programs refuse to start it (kvdisk check --fix makes it a link to the "
                "installed one)\n"
                "KVREPT.EXE: not the installed kvrept (" +
                report +
                "); the programs refuse to start it (kvdisk check --fix makes it a link to the "
                "installed one)\n");
  EXPECT_EQ(check(true), "0\nKVTRAIN.EXE: now a link to " + trainer + "\nKVREPT.EXE: now a link to " + report + "\n");
  EXPECT_EQ(fs::read_symlink(copy() / "KVTRAIN.EXE"), bin() / "kvtrain");
  EXPECT_EQ(fs::read_symlink(copy() / "KVREPT.EXE"), bin() / "kvrept");
  EXPECT_EQ(check(true), "0\n");  // nothing left to mend
  // Nothing else was made in the folder.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(copy())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names.size(), 114u);
}

// What --fix does with each kind of entry under a program's name.
TEST_F(HandMadeCopy, FixReplacesOnlyWhatHoldsNothingOfItsOwn) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& name, const fs::path& bin)> make;
    std::string line;  // after "KVREPT.EXE: "
    bool mended;
  };
  const std::string report = (bin() / "kvrept").string();
  const std::string left =
      "left as it is: neither a link nor a copy of the installed kvrept; remove it for --fix to "
      "make the link";
  const std::vector<Case> cases = {
      {"a link to another program", [](const fs::path& name, const fs::path&) { fs::create_symlink("/bin/sh", name); },
       "now a link to " + report, true},
      {"a copy of the program's bytes",
       [](const fs::path& name, const fs::path& bin) { fs::copy_file(bin / "kvrept", name); },
       "now a link to " + report, true},
      {"a script of its own",
       [](const fs::path& name, const fs::path&) { std::ofstream(name) << "#!/bin/sh\necho mine\n"; }, left, false},
      {"a file as long as the program",
       [](const fs::path& name, const fs::path&) { std::ofstream(name) << "the program kvtrain"; }, left, false},
      {"a folder", [](const fs::path& name, const fs::path&) { fs::create_directory(name); }, left, false},
      {"no installed program to link to",
       [](const fs::path& name, const fs::path& bin) {
         fs::create_symlink("../../../bin/kvrept", name);
         fs::remove(bin / "kvrept");
       },
       "left as it is: the installed kvrept (" + report + ") is not there to link to", false},
  };
  const fs::path name = copy() / "KVREPT.EXE";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(name);
    c.make(name, bin());
    const auto before = fs::symlink_status(name).type();
    const std::string said = check(true);
    EXPECT_EQ(said.substr(0, 2), c.mended ? "0\n" : "1\n") << said;
    EXPECT_NE(said.find("KVTRAIN.EXE: now a link to "), std::string::npos) << said;
    EXPECT_NE(said.find("\nKVREPT.EXE: " + c.line + "\n"), std::string::npos) << said;
    if (c.mended) EXPECT_EQ(fs::read_symlink(name), bin() / "kvrept");
    else EXPECT_EQ(fs::symlink_status(name).type(), before);
    fs::remove(copy() / "KVTRAIN.EXE");
    fs::create_symlink("../../../bin/kvtrain", copy() / "KVTRAIN.EXE");
    std::ofstream(bin() / "kvrept") << "the program kvrept";
    fs::permissions(bin() / "kvrept", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }
}

}  // namespace
}  // namespace kestrave::kvdisk
