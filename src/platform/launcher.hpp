// Starting another program in place of the running one, and returning to
// the operating system. Both end the program by an exception that main
// catches: it restores the terminal first, then exits or executes.
#pragma once

#include <string_view>

#include "platform/drives.hpp"

namespace kestrave {

class Launcher {
 public:
  explicit Launcher(Drives& drives) : drives_(drives) {}

  // Only programs on the program disk (drive A) can be started; a name
  // without an extension gets EXE. Anything else is "file not found".
  [[noreturn]] void start(std::string_view dos_name);
  [[noreturn]] void exit_to_system();

 private:
  Drives& drives_;
};

}  // namespace kestrave
