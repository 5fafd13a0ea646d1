// The bundled readings disk made by kvdisk's own code: every reading's
// text (its source without the title) and its two quizzes, given to
// add-reading's maker, give the committed files byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "disks/readings_disk.hpp"
#include "kvdisk/new_reading.hpp"

namespace kestrave::kvdisk {
namespace {

namespace fs = std::filesystem;
namespace rd = readings_disk;

const fs::path source_dir = fs::path(KESTRAVE_SOURCE_DIR) / "content" / "readings-source";
const fs::path disk_dir = fs::path(KESTRAVE_SOURCE_DIR) / "content" / "readings-disk";

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A writer's source is a "TITLE: " line, an empty line and the text.
std::string text_of(const std::string& source) {
  const std::size_t title_end = source.find('\n');
  return source.substr(source.find('\n', title_end + 1) + 1);
}

TEST(KvdiskBundledDisk, AddReadingsMakerGivesTheCommittedReadingsDisk) {
  for (int reading = rd::first_reading; reading <= rd::last_reading; ++reading) {
    SCOPED_TRACE("reading " + std::to_string(reading));
    const std::string text_name = rd::reading_source_name(reading);
    const NewReading made =
        make_new_reading(reading, {text_name, text_of(contents(source_dir / text_name))},
                         {{rd::quiz_source_name(reading, 1), contents(source_dir / rd::quiz_source_name(reading, 1))},
                          {rd::quiz_source_name(reading, 2), contents(source_dir / rd::quiz_source_name(reading, 2))}});
    for (const auto& [name, bytes] : made.files) {
      if (name.ends_with(".txt")) continue;  // the printed copy is not on the bundled disk
      ASSERT_TRUE(fs::exists(disk_dir / name)) << name;
      EXPECT_TRUE(bytes == contents(disk_dir / name)) << name << " differs from the committed file";
    }
    EXPECT_EQ(made.files.size(), reading <= rd::last_on_screen_reading ? 3u : 4u);
  }
}

}  // namespace
}  // namespace kestrave::kvdisk
