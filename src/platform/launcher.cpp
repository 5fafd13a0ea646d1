/*
 * Turns a DOS name into an installed program and hands it to the starter together with the
 * calendar's date. The checks run from the name to the table, the disk's file and the installed
 * file, and the first that fails raises file_not_found. The location tells a missing program, a
 * foreign file and a failed start apart.
 */
#include "platform/launcher.hpp"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/pc_error.hpp"

namespace kestrave {

std::optional<std::string> installed_program_for(std::string_view disk_file_name) {
  for (const DiskProgram& p : disk_programs) {
    const std::string_view name(p.disk_name);
    // Equal lengths are required first, because strncasecmp alone would accept a longer name that
    // merely begins with a table entry.
    if (name.size() == disk_file_name.size() && ::strncasecmp(name.data(), disk_file_name.data(), name.size()) == 0)
      return std::string(p.installed);
  }
  return std::nullopt;
}

bool is_installed_program(const std::string& disk_path, const std::string& installed_path) {
  struct stat disk {};
  struct stat installed {};
  if (::stat(disk_path.c_str(), &disk) != 0 || ::stat(installed_path.c_str(), &installed) != 0) return false;
  // An inode number is unique only within its device, so both must match. A copy with identical
  // bytes has its own inode and is refused.
  return S_ISREG(installed.st_mode) && disk.st_dev == installed.st_dev && disk.st_ino == installed.st_ino;
}

void Launcher::start(std::string_view dos_name) {
  const std::string asked(dos_name);
  auto name = parse_dos_name(dos_name);
  if (!name || name->drive != 'A')
    raise_pc_error(err::file_not_found, Location::program_find, "no such program on drive A: " + asked);
  // Must come before the lookup, as the table's names carry the extension: KVTRAIN is looked up as
  // KVTRAIN.EXE.
  if (name->extension.empty()) name->extension = "EXE";
  const std::optional<std::string> program = installed_program_for(name->file_name());
  if (!program)
    raise_pc_error(
        err::file_not_found, Location::program_find,
        "A:" + name->file_name() + " is not one of the programs started from drive A (KVTRAIN.EXE, KVREPT.EXE)");
  const auto path = drives_.host_path(*name);
  if (!path) raise_pc_error(err::file_not_found, Location::program_find, "no such program on drive A: " + asked);
  const std::string installed = programs_dir_ + "/" + *program;
  if (::access(installed.c_str(), X_OK) != 0)
    raise_pc_error(err::file_not_found, Location::program_find, "the installed program " + installed + " is missing");
  if (!is_installed_program(*path, installed))
    raise_pc_error(err::file_not_found, Location::program_foreign,
                   *path + " is not the installed " + *program + " (" + installed + "); it is not run");
  starter_.start(installed, calendar_.today());
  // Reached only when the starter returns, which means the start failed; the throw keeps the
  // noreturn promise.
  raise_pc_error(err::file_not_found, Location::program_exec, "cannot start the program " + installed);
}

void Launcher::exit_to_system() { throw ProgramExit{0}; }

}  // namespace kestrave
