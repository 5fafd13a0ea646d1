#include <gtest/gtest.h>

#include <filesystem>

#include "platform/fake/fake_machine.hpp"
#include "platform/pc_error.hpp"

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

TEST(Drives, AFailedRewriteLeavesTheOldFileWhole) {
  FakeMachine m;
  m.put_file('B', "JO-", "old contents");
  m.drives().set_capacity('B', 20);
  EXPECT_EQ(code_of([&] { m.drives().write_file("b:jo-", std::string(30, 'n')); }), 61);
  EXPECT_EQ(m.file('B', "JO-"), "old contents");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m.drive_dir('B')), {}), 1);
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
  m.put_file('A', "KVREPT.EXE", "#!/bin/sh\n");
  std::filesystem::permissions(m.drive_dir('A') + "/KVREPT.EXE", std::filesystem::perms::owner_all);
  m.put_file('B', "OTHER.EXE", "#!/bin/sh\n");
  std::filesystem::permissions(m.drive_dir('B') + "/OTHER.EXE", std::filesystem::perms::owner_all);
  try {
    m.launcher().start("kvrept");
    FAIL();
  } catch (const ProgramStart& s) {
    EXPECT_EQ(std::filesystem::path(s.host_path).filename(), "KVREPT.EXE");
  }
  for (const char* bad : {"", "b:other", "../a/kvrept", "/bin/sh", "missing", "sh;ls"})
    EXPECT_EQ(code_of([&] { m.launcher().start(bad); }), 53) << bad;
}

}  // namespace
}  // namespace kestrave
