// kvdisk: the trainer's companion command. It makes a student's own texts
// and quizzes into readings of a drive-A folder, checks disk folders, and
// exports a student's progress records.
#include <cstdlib>
#include <iostream>

#include "kvdisk/commands.hpp"

int main(int argc, char** argv) {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const kestrave::kvdisk::Environment environment{
      ec ? std::filesystem::path(".") : self.parent_path(),
      [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
      },
  };
  return kestrave::kvdisk::run_kvdisk(std::vector<std::string>(argv + 1, argv + argc), environment, std::cout,
                                      std::cerr);
}
