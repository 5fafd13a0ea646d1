// A reading's files go onto the disk together or not at all: a move that
// fails half-way puts back every old file and leaves none of the new ones.
#include "kvdisk/disk_update.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "temporary_folder.hpp"

namespace kestrave::kvdisk {
namespace {

namespace fs = std::filesystem;

// Replaces a reading already on a disk while each move in turn is made to fail, and compares the
// folder's names and bytes before and after. The helpers build the old and the new version, and
// put_reading takes its move function as an argument, so the test decides which move breaks.
std::string quiz_text(const std::string& question) {
  std::string text;
  for (int i = 0; i < 10; ++i)
    text += std::string(i > 0 ? "\n" : "") + "Q: " + question + "\nQ:\nA: 1\nA: 2\nA: 3\nA: 4\nA: 5\nRIGHT: 2\n";
  return text;
}

NewReading reading_of(const std::string& text, const std::string& question) {
  return make_new_reading(4, {"text.txt", text}, {{"quiz.txt", quiz_text(question)}});
}

std::map<std::string, std::string> files_in(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

TEST(DiskUpdate, AMoveThatFailsHalfWayPutsTheOldFilesBack) {
  const kestrave::testing::TemporaryFolder disk;
  std::ofstream(disk.path() / "kvrx2") << "\"READING\"\r\n\x1a";
  put_reading(disk.path(), reading_of("The old text.\n", "Old?"));
  const auto before = files_in(disk.path());
  // The file kvrx2, the reading's text and its two quiz files, both filled from the single quiz.
  ASSERT_EQ(before.size(), 4u);

  // A replacement has to make at least six moves, or the last rounds would throw nothing.
  for (int failing = 1; failing <= 6; ++failing) {
    SCOPED_TRACE("move " + std::to_string(failing) + " fails");
    int moves = 0;
    const auto failing_move = [&](const fs::path& from, const fs::path& to) {
      // The count equals failing just once in a round, so any later call goes through to the real
      // rename.
      if (++moves == failing)
        throw fs::filesystem_error("full", from, to, std::make_error_code(std::errc::no_space_on_device));
      fs::rename(from, to);
    };
    EXPECT_THROW(put_reading(disk.path(), reading_of("The new text.\n", "New?"), failing_move), DiskWriteError);
    EXPECT_EQ(files_in(disk.path()), before);
  }
  put_reading(disk.path(), reading_of("The new text.\n", "New?"));
  EXPECT_TRUE(files_in(disk.path()).at("r4").find("The new text.") != std::string::npos);
}

}  // namespace
}  // namespace kestrave::kvdisk
