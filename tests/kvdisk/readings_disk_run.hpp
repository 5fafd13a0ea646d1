// kvdisk's commands run in-process on a readings disk of their own (only
// its marker, in a temporary folder) with the student's files beside it;
// what a command printed is kept for the test to read.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kvdisk/commands.hpp"
#include "temporary_folder.hpp"

namespace kestrave::testing {

inline std::string file_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct ReadingsDiskRun : ::testing::Test {
  ReadingsDiskRun() {
    std::filesystem::create_directories(disk());
    std::ofstream(disk() / "kvrx2", std::ios::binary) << "\"READING\"\r\n\x1a";
  }
  std::filesystem::path disk() const { return folder.path() / "disk"; }
  // A file of the student's beside the disk; its path.
  std::string put(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    return (folder.path() / name).string();
  }
  int run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    const kvdisk::Environment environment{folder.path(), [](const std::string&) { return std::nullopt; }};
    return kvdisk::run_kvdisk(args, environment, out, err);
  }

  TemporaryFolder folder;
  std::ostringstream out;
  std::ostringstream err;
};

}  // namespace kestrave::testing
