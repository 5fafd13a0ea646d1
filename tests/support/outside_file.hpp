// A file outside the drives' folders, with its bytes and its time noted, so
// a test can show that nothing done through a link planted on a disk ever
// reached it.
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kestrave::testing {

class OutsideFile {
 public:
  OutsideFile(const std::string& path, const std::string& bytes) : path_(path), bytes_(bytes) {
    std::ofstream(path_, std::ios::binary) << bytes_;
    std::filesystem::last_write_time(path_, std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
    time_ = std::filesystem::last_write_time(path_);
  }
  const std::string& path() const { return path_; }
  bool untouched() const {
    std::ifstream in(path_, std::ios::binary);
    const std::string now{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return now == bytes_ && std::filesystem::last_write_time(path_) == time_ &&
           std::filesystem::is_regular_file(std::filesystem::symlink_status(path_));
  }

 private:
  std::string path_;
  std::string bytes_;
  std::filesystem::file_time_type time_;
};

// The names in a folder, sorted.
inline std::vector<std::string> folder_entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kestrave::testing
