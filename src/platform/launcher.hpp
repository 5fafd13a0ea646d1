// Starting another program in place of the running one, and returning to
// the operating system. Leaving ends the program by an exception that main
// catches; a start replaces the program at once, through the machine's
// program start, and comes back only when it failed.
#pragma once

#include <optional>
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

// The programs drive A names, and the installed program each stands for.
struct DiskProgram {
  const char* disk_name;  // "KVTRAIN.EXE"
  const char* installed;  // "kvtrain"
};
inline constexpr DiskProgram disk_programs[] = {{"KVTRAIN.EXE", "kvtrain"}, {"KVREPT.EXE", "kvrept"}};

// The installed program a name on the program disk stands for, if any
// (the name matched without regard to case).
std::optional<std::string> installed_program_for(std::string_view disk_file_name);

// Whether the file at disk_path (a link followed) is the installed program
// at installed_path itself.
bool is_installed_program(const std::string& disk_path, const std::string& installed_path);

class Launcher {
 public:
  // programs_dir is the folder of the installed programs (the running
  // program's own folder).
  Launcher(Drives& drives, const Calendar& calendar, ProgramStarter& starter, std::string programs_dir)
      : drives_(drives), calendar_(calendar), starter_(starter), programs_dir_(std::move(programs_dir)) {}

  // Only the programs of the program disk (drive A) can be started, and a
  // name without an extension gets EXE. The name chooses which of the
  // installed programs runs: the disk's file must be that program (a link
  // to it); the disk's file itself is never executed. Anything else is
  // "file not found" and the running program goes on.
  [[noreturn]] void start(std::string_view dos_name);
  [[noreturn]] void exit_to_system();

 private:
  Drives& drives_;
  const Calendar& calendar_;
  ProgramStarter& starter_;
  std::string programs_dir_;
};

}  // namespace kestrave
