// Starting another program in place of the running one, and returning to
// the operating system. Leaving ends the program by an exception that main
// catches; a start replaces the program at once, through the machine's
// program start, and comes back only when it failed.
#pragma once

#include <string>
#include <string_view>

#include "platform/calendar.hpp"
#include "platform/drives.hpp"

namespace kestrave {

// How the machine replaces the running program: the real one hands the
// terminal back and executes the program in place, the calendar's date
// handed over with it; the fake one records the start. Returns only when
// the program could not be started.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  virtual void start(const std::string& host_path, const CalendarDate& date) = 0;
};

class Launcher {
 public:
  Launcher(Drives& drives, const Calendar& calendar, ProgramStarter& starter)
      : drives_(drives), calendar_(calendar), starter_(starter) {}

  // Only programs on the program disk (drive A) can be started; a name
  // without an extension gets EXE. Anything else, and a file that cannot
  // be run, is "file not found" and the running program goes on.
  [[noreturn]] void start(std::string_view dos_name);
  [[noreturn]] void exit_to_system();

 private:
  Drives& drives_;
  const Calendar& calendar_;
  ProgramStarter& starter_;
};

}  // namespace kestrave
