#include "platform/launcher.hpp"

#include <unistd.h>

#include "platform/pc_error.hpp"

namespace kestrave {

namespace {}  // namespace

void Launcher::start(std::string_view dos_name) {
  auto name = parse_dos_name(dos_name);
  if (!name || name->drive != 'A')
    raise_pc_error(err::file_not_found, Location::program_find, "no such program on drive A: " + std::string(dos_name));
  if (name->extension.empty()) name->extension = "EXE";
  auto path = drives_.host_path(*name);
  if (!path || ::access(path->c_str(), X_OK) != 0)
    raise_pc_error(err::file_not_found, Location::program_find, "no such program on drive A: " + std::string(dos_name));
  starter_.start(*path, calendar_.today());
  raise_pc_error(err::file_not_found, Location::program_exec, "cannot start the program " + std::string(dos_name));
}

void Launcher::exit_to_system() { throw ProgramExit{0}; }

}  // namespace kestrave
