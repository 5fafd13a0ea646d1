#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "platform/drive_folder.hpp"
#include "platform/fake/fake_machine.hpp"
#include "platform/pc_error.hpp"
#include "support/outside_file.hpp"
#include "support/time_guard.hpp"

namespace kestrave {
namespace {

int code_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const PcError& e) {
    return e.code();
  }
  return 0;
}

TEST(Drives, MatchesNamesWithoutRegardToCase) {
  FakeMachine m;
  m.put_file('B', "kvrxd", "x");
  EXPECT_EQ(m.drives().read_file("B:KVRXD"), "x");
  m.drives().write_file("B:KVRXD", "y");
  EXPECT_EQ(m.file('B', "kvrxd"), "y");  // the same file, its spelling kept
  EXPECT_FALSE(m.file('B', "KVRXD"));
  m.drives().write_file("b:JO-", "new");
  EXPECT_EQ(m.file('B', "JO-"), "new");  // a new file gets the DOS spelling
}

// Others on the machine cannot read a student's progress: every file the
// drives write (a new one, or an old one rewritten) and every folder made
// for the data is the owner's alone.
TEST(Drives, TheDataIsTheOwnersAlone) {
  namespace fs = std::filesystem;
  FakeMachine m;
  m.put_file('B', "JO-", "readable by all");
  fs::permissions(fs::path(m.drive_dir('B')) / "JO-", fs::perms(0644));
  m.drives().write_file("B:JO-", "rewritten");
  m.drives().write_file("B:KVRXD", "new");
  for (const char* name : {"JO-", "KVRXD"})
    EXPECT_EQ(fs::status(fs::path(m.drive_dir('B')) / name).permissions(), fs::perms(0600)) << name;

  const fs::path root = m.drive_dir('B');
  fs::permissions(root, fs::perms(0755));
  ASSERT_EQ(create_private_folders((root / "share/kestrave/disk-b").string()), 0);
  for (const char* folder : {"share", "share/kestrave", "share/kestrave/disk-b"})
    EXPECT_EQ(fs::status(root / folder).permissions(), fs::perms(0700)) << folder;
  EXPECT_EQ(fs::status(root).permissions(), fs::perms(0755));  // one that was there is left alone
  EXPECT_EQ(create_private_folders((root / "share/kestrave/disk-b").string()), 0);
  EXPECT_EQ(create_private_folders((root / "JO-/x").string()), ENOTDIR);
}

TEST(Drives, FailuresCarryThePcErrorCodes) {
  FakeMachine m;
  Drives& d = m.drives();
  EXPECT_EQ(code_of([&] { d.read_file("missing"); }), 53);
  EXPECT_EQ(code_of([&] { d.read_file("../escape"); }), 52);
  EXPECT_EQ(code_of([&] { d.write_file("b:a/b", "x"); }), 52);
  d.set_write_protected('B', true);
  EXPECT_EQ(code_of([&] { d.write_file("b:x", "x"); }), 70);
  d.set_write_protected('B', false);
  d.set_capacity('B', 10);
  EXPECT_EQ(code_of([&] { d.write_file("b:x", std::string(11, 'x')); }), 61);
  m.remove_disk('B');
  EXPECT_EQ(code_of([&] { d.read_file("b:x"); }), 71);
}

// The disk taken out between the drive's check and the open: every
// operation says there is no disk (a record read does not read blanks, a
// read does not say the file is missing).
TEST(Drives, ADiskTakenOutAfterTheCheckIsNoDisk) {
  const std::vector<std::function<void(Drives&)>> operations = {
      [](Drives& d) { d.read_file("b:JO-"); },
      [](Drives& d) { d.write_file("b:JO-", "new"); },
      [](Drives& d) { d.read_record("b:JO-", 3, 1); },
      [](Drives& d) { d.write_record("b:JO-", 3, 2, "new"); },
  };
  for (std::size_t i = 0; i < operations.size(); ++i) {
    FakeMachine m;
    m.put_file('B', "JO-", "old");
    m.drives().set_file_hook([&](Drives::Moment moment, char, const std::string&, bool) {
      if (moment == Drives::Moment::opening) std::filesystem::rename(m.drive_dir('B'), m.drive_dir('B') + "-out");
    });
    EXPECT_EQ(code_of([&] { operations[i](m.drives()); }), 71) << i;
  }
}

namespace fs = std::filesystem;

using testing::folder_entries;
using testing::OutsideFile;

// A disk that fills up part way through a rewrite: the temporary file takes
// what fits, the write fails, and the old file is still there, whole (a
// rewrite made in place would have cut it).
TEST(Drives, ARewriteTheDiskCannotHoldLeavesTheOldFileWhole) {
  FakeMachine m;
  m.put_file('B', "JO-", "old contents");
  m.put_file('B', "NOTES", "1234");
  m.drives().set_capacity('B', 24);
  EXPECT_EQ(code_of([&] { m.drives().write_file("b:jo-", std::string(30, 'n')); }), 61);
  EXPECT_EQ(m.file('B', "JO-"), "old contents");
  EXPECT_EQ(folder_entries(m.drive_dir('B')), (std::vector<std::string>{"JO-", "NOTES"}));
  // What fits once the old file is gone is written.
  m.drives().write_file("b:jo-", std::string(20, 'n'));
  EXPECT_EQ(m.file('B', "JO-"), std::string(20, 'n'));
}

// A program killed after the write and before the rename leaves the old
// file whole and its temporary file behind; the next program to use the
// drive removes the leftover, and nothing else.
TEST(Drives, ARewriteCutBeforeTheRenameLeavesTheOldFileAndTheNextStartTidiesUp) {
  FakeMachine m;
  m.put_file('B', "JO-", "old contents");
  m.put_file('B', "NOTES", "mine");
  fs::create_directory(m.drive_dir('B') + "/.kestrave-folder");
  m.drives().set_cut_before_rename('B', true);
  EXPECT_THROW(m.drives().write_file("b:JO-", "new contents"), RewriteCutShort);
  EXPECT_EQ(m.file('B', "JO-"), "old contents");
  const auto left = folder_entries(m.drive_dir('B'));
  ASSERT_EQ(left.size(), 4u);
  EXPECT_TRUE(left[0].starts_with(".kestrave-JO-.")) << left[0];

  Drives next_start(m.drive_dir('A'), m.drive_dir('B'));
  EXPECT_EQ(next_start.read_file("b:jo-"), "old contents");
  EXPECT_EQ(folder_entries(m.drive_dir('B')), (std::vector<std::string>{".kestrave-folder", "JO-", "NOTES"}));
}

TEST(Drives, ALinkIsAFileThatIsNotThereAndAWriteReplacesTheLinkItself) {
  FakeMachine m;
  OutsideFile outside(m.drive_dir('B') + "/../outside", "secret bytes");
  Drives& d = m.drives();
  const std::string b = m.drive_dir('B');
  fs::create_symlink(outside.path(), b + "/JO-");
  fs::create_symlink(outside.path(), b + "/jo-.dat");
  m.put_file('B', "INSIDE", "inside");
  fs::create_symlink("INSIDE", b + "/KVRXD");  // not even a link to the same disk is followed
  EXPECT_EQ(code_of([&] { d.read_file("b:JO-"); }), 53);
  EXPECT_EQ(code_of([&] { d.read_file("b:KVRXD"); }), 53);
  EXPECT_FALSE(d.exists("b:JO-"));
  EXPECT_EQ(d.read_record("b:JO-.DAT", 31, 1), std::string(31, ' '));

  // Planted under names a rewrite might take for its temporary file.
  for (const char* name : {".kestrave-JO-.new", ".kestrave-KVRXD.new", ".kestrave-JO-.DAT.new"})
    fs::create_symlink(outside.path(), b + "/" + name);
  d.write_file("b:JO-", "student");
  d.write_record("b:JO-.DAT", 31, 2, "record two");
  d.write_file("b:kvrxd", "hand-off");
  EXPECT_TRUE(outside.untouched());
  EXPECT_EQ(m.file('B', "JO-"), "student");
  EXPECT_EQ(m.file('B', "jo-.dat"), std::string(31, ' ') + "record two" + std::string(21, ' '));
  EXPECT_EQ(m.file('B', "KVRXD"), "hand-off");
  EXPECT_EQ(m.file('B', "INSIDE"), "inside");
  for (const char* name : {"JO-", "jo-.dat", "KVRXD"})
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(b + "/" + name))) << name;
}

// A named pipe, a socket or a folder under a file's name is refused at once
// with the device error (a pipe opened the ordinary way would wait for a
// writer for ever).
TEST(Drives, AnEntryThatIsNotARegularFileIsRefusedWithoutWaiting) {
  FakeMachine m;
  const std::string b = m.drive_dir('B');
  ASSERT_EQ(::mkfifo((b + "/KVRXD").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((b + "/JO-.DAT").c_str(), 0644), 0);
  fs::create_directory(b + "/JO-");
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string sock_path = b + "/SOCK";
  ASSERT_LT(sock_path.size(), sizeof address.sun_path);
  std::copy(sock_path.begin(), sock_path.end(), address.sun_path);
  ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

  const auto codes = testing::finished_within(std::chrono::seconds(20), [&] {
    Drives& d = m.drives();
    std::string out;
    for (const char* name : {"b:KVRXD", "b:JO-.DAT", "b:JO-", "b:SOCK"}) {
      out += std::to_string(code_of([&] { d.read_file(name); })) + " ";
      out += std::to_string(code_of([&] { d.write_file(name, "x"); })) + " ";
      out += std::to_string(code_of([&] { d.read_record(name, 31, 1); })) + " ";
      out += std::to_string(code_of([&] { d.write_record(name, 31, 1, "x"); })) + " ";
      out += d.exists(name) ? "there\n" : "-\n";
    }
    return out;
  });
  ::close(sock);
  ASSERT_TRUE(codes) << "a drive operation blocked";
  EXPECT_EQ(*codes, "57 57 57 57 -\n57 57 57 57 -\n57 57 57 57 -\n57 57 57 57 -\n");
  EXPECT_TRUE(fs::is_fifo(b + "/KVRXD"));
  EXPECT_TRUE(fs::is_directory(b + "/JO-"));
}

TEST(Drives, RecordsByNumber) {
  FakeMachine m;
  Drives& d = m.drives();
  EXPECT_EQ(d.read_record("b:jo-.dat", 31, 1), std::string(31, ' '));
  d.write_record("b:jo-.dat", 31, 1, "first");
  d.write_record("b:jo-.dat", 31, 3, std::string(40, 'z'));
  const auto bytes = m.file('B', "JO-.DAT");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 93u);
  EXPECT_EQ(d.read_record("b:JO-.DAT", 31, 1), "first" + std::string(26, ' '));
  EXPECT_EQ(d.read_record("b:jo-.dat", 31, 2), std::string(31, ' '));
  EXPECT_EQ(d.read_record("b:jo-.dat", 31, 3), std::string(31, 'z'));
  EXPECT_EQ(d.read_record("b:jo-.dat", 31, 9), std::string(31, ' '));
}

TEST(Launcher, StartsOnlyExecutablesOfDriveA) {
  FakeMachine m;
  m.put_file('A', "kvrept", "#!/bin/sh\n");
  std::filesystem::permissions(m.drive_dir('A') + "/kvrept", std::filesystem::perms::owner_all);
  m.put_program("KVREPT.EXE");
  m.put_file('B', "OTHER.EXE", "#!/bin/sh\n");
  std::filesystem::permissions(m.drive_dir('B') + "/OTHER.EXE", std::filesystem::perms::owner_all);
  try {
    m.launcher().start("kvrept");
    FAIL();
  } catch (const ProgramStart& s) {
    EXPECT_EQ(std::filesystem::path(s.host_path).filename(), "kvrept");
  }
  for (const char* bad : {"", "b:other", "../a/kvrept", "/bin/sh", "missing", "sh;ls"})
    EXPECT_EQ(code_of([&] { m.launcher().start(bad); }), 53) << bad;
}

}  // namespace
}  // namespace kestrave
