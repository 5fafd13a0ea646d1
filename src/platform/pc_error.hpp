// The failures of the emulated PC. Every device failure is thrown as a
// PcError carrying the PC's error number and the place it arose; the
// programs' error handlers show it. Leaving the program unwinds to main as
// an exception of its own.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/error_locations.hpp"

namespace kestrave {

// The PC error numbers the programs know (their messages are in the shell).
namespace err {
inline constexpr int illegal_function_call = 5;
inline constexpr int subscript_out_of_range = 9;
inline constexpr int type_mismatch = 13;
inline constexpr int device_timeout = 24;
inline constexpr int out_of_paper = 27;
inline constexpr int bad_file_number = 52;
inline constexpr int file_not_found = 53;
inline constexpr int device_io = 57;
inline constexpr int file_exists = 58;
inline constexpr int input_past_end = 62;
inline constexpr int disk_full = 61;
inline constexpr int too_many_files = 67;
inline constexpr int device_unavailable = 68;
inline constexpr int write_protected = 70;
inline constexpr int disk_not_ready = 71;
inline constexpr int path_not_found = 76;
}  // namespace err

class PcError : public std::runtime_error {
 public:
  PcError(int code, int location, const std::string& what)
      : std::runtime_error(what), code_(code), location_(location) {}
  int code() const { return code_; }
  int location() const { return location_; }
  // The file of a disk the failure arose in (empty when none): the error
  // screen shows it, the log names it with the reason.
  const std::string& file() const { return file_; }
  // What the file is on the screen: "FILE", "FOLDER" (a drive's folder),
  // "PRINTER" (the printer file).
  const char* file_label() const { return file_label_; }
  PcError in_file(std::string file, const char* label = "FILE") const {
    PcError named = *this;
    named.file_ = std::move(file);
    named.file_label_ = label;
    return named;
  }

 private:
  int code_;
  int location_;
  std::string file_;
  const char* file_label_ = "FILE";
};

// Runs the load (or check) of the named file: a failure it raises is named
// with the file, unless it already names one.
template <typename Load>
auto loading_file(const std::string& file, Load&& load) -> decltype(load()) {
  try {
    return load();
  } catch (const PcError& e) {
    if (!e.file().empty()) throw;
    throw e.in_file(file);
  }
}

// The one way every layer reports a failure: the PC error `code` raised at
// `where`, for the program's error handler.
[[noreturn]] inline void raise_pc_error(int code, Location where, const std::string& what) {
  throw PcError(code, static_cast<int>(where), what);
}

// Thrown to end the program and return to the operating system.
struct ProgramExit {
  int status = 0;
};

}  // namespace kestrave
