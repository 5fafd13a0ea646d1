// kvdisk's commands, run from the command line's words: the messages go to
// the error stream with the file and the line, the results to the output.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace kestrave::kvdisk {

inline constexpr int exit_done = 0;
inline constexpr int exit_input_problem = 1;
inline constexpr int exit_usage = 2;

struct Environment {
  std::filesystem::path program_dir;                                     // where the installed drive A is found
  std::function<std::optional<std::string>(const std::string&)> lookup;  // the environment's variables
  // Told each step of a change of a disk (the copy of drive A, a reading's
  // switch); the tests stop a run there, as a kill would.
  std::function<void(const std::string& done)> step = {};
};

// Makes DIR a copy of the installed drive A when it is not there; refuses
// a folder that is not a readings disk.
void prepare_disk(const std::string& disk, const Environment& environment, std::ostream& out);

// The exit status: 0 done, 1 a problem in the input, 2 a usage error.
int run_kvdisk(const std::vector<std::string>& args, const Environment& environment, std::ostream& out,
               std::ostream& err);

}  // namespace kestrave::kvdisk
