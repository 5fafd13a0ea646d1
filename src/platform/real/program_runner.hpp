// What every program of the system does around its own work on a real
// machine: the command line (--help, --version), the settings, the log,
// the terminal, and the end of the run (exit, or starting another program
// once the terminal is restored).
#pragma once

#include <functional>
#include <string>

#include "platform/machine.hpp"

namespace kestrave {

struct ProgramInfo {
  std::string name;     // "kvtrain"
  std::string summary;  // one line for --help
};

int run_program(const ProgramInfo& info, int argc, char** argv, const std::function<void(Machine&)>& program);

}  // namespace kestrave
