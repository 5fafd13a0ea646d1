#include "platform/launcher.hpp"

#include <unistd.h>

#include "platform/pc_error.hpp"

namespace kestrave {

namespace {
constexpr int loc_start = 3010;
constexpr int loc_exec = 3011;
}  // namespace

void Launcher::start(std::string_view dos_name) {
  auto name = parse_dos_name(dos_name);
  if (!name || name->drive != 'A')
    throw PcError(err::file_not_found, loc_start, "no such program on drive A: " + std::string(dos_name));
  if (name->extension.empty()) name->extension = "EXE";
  auto path = drives_.host_path(*name);
  if (!path || ::access(path->c_str(), X_OK) != 0)
    throw PcError(err::file_not_found, loc_start, "no such program on drive A: " + std::string(dos_name));
  starter_.start(*path, calendar_.today());
  throw PcError(err::file_not_found, loc_exec, "cannot start the program " + std::string(dos_name));
}

void Launcher::exit_to_system() { throw ProgramExit{0}; }

}  // namespace kestrave
