// The committed readings disk is exactly what the generator makes from the
// committed sources: a hand edit of a disk file, or a source changed
// without rerunning the generator, fails here.
#include "disks/readings_disk.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/fake/fake_machine.hpp"
#include "shell/item_file.hpp"
#include "temporary_folder.hpp"

namespace kestrave::readings_disk {
namespace {

namespace fs = std::filesystem;

const fs::path source_dir = KESTRAVE_READINGS_SOURCE_DIR;
const fs::path disk_dir = KESTRAVE_READINGS_DISK_DIR;
constexpr const char* rerun = "rerun the generator: ninja -C <build folder> readings_disk";

// A file that can't be opened gives an empty string, not an error, so callers that must tell a
// missing file from an empty one check for it first.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

using kestrave::testing::TemporaryFolder;

// The comparison runs both ways: each file made must be on the committed disk with the same bytes,
// and each committed file must have been made, the marker excepted.
TEST(ReadingsDisk, TheCommittedDiskIsWhatTheSourcesMake) {
  TemporaryFolder made;
  write_disk_files(make_readings_disk(source_dir), made.path());

  std::set<std::string> made_names;
  for (const auto& entry : fs::directory_iterator(made.path())) {
    const std::string name = entry.path().filename().string();
    made_names.insert(name);
    ASSERT_TRUE(fs::exists(disk_dir / name)) << name << " is missing from the readings disk; " << rerun;
    // Comparing inside EXPECT_TRUE keeps the files' contents out of the failure message, which
    // gives the name and what to run.
    EXPECT_TRUE(contents(entry.path()) == contents(disk_dir / name))
        << name << " differs from what its source makes; " << rerun;
  }
  // 20 readings and two quizzes for each of them; the marker is not among the files made.
  EXPECT_EQ(made_names.size(), 20u + 40u);
  for (const auto& entry : fs::directory_iterator(disk_dir)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(made_names.contains(name) || name == readings_disk_marker)
        << name << " on the readings disk is made from no source";
  }
}

TEST(ReadingsDisk, WritingLeavesTheDiskMarkerAlone) {
  TemporaryFolder disk;
  const std::string marker = "\"READING\"\r\n\x1a";
  // The stream is a temporary, closed at the end of this statement, so the marker is complete on
  // disk before the generator writes beside it.
  std::ofstream(disk.path() / readings_disk_marker, std::ios::binary) << marker;
  write_disk_files(make_readings_disk(source_dir), disk.path());
  EXPECT_EQ(contents(disk.path() / readings_disk_marker), marker);
}

TEST(ReadingsDisk, TheBundledMarkerNamesTheReadingsDisk) {
  FakeMachine machine;
  machine.put_file('A', readings_disk_marker, contents(disk_dir / readings_disk_marker));
  // The item comes back without its quotes, line end and closing 0x1a byte.
  EXPECT_EQ(read_first_item(machine.drives(), readings_disk_marker), "READING");
}

}  // namespace
}  // namespace kestrave::readings_disk
