/*
 * Builds each log line as one complete string before writing it, so that stamp, name and text go
 * out together.
 */
#include "platform/real/diagnostics_log.hpp"

#include <unistd.h>

#include <ctime>

namespace kestrave {

namespace {

// Built on first use, so logging works even before a name is set.
std::string& program_name() {
  static std::string name = "kestrave";
  return name;
}

}  // namespace

void set_log_program(std::string name) { program_name() = std::move(name); }

// A line end already closing the text is kept, not doubled: "a" and "a\n" give the same line.
std::string log_line_text(long long when, std::string_view program, std::string_view text) {
  const std::time_t t = static_cast<std::time_t>(when);
  std::tm local{};
  localtime_r(&t, &local);
  char stamp[32];
  const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::string line(stamp, n);
  line += " ";
  line += program;
  line += ": ";
  line += text;
  if (line.empty() || line.back() != '\n') line += '\n';
  return line;
}

void log_line(std::string_view text) {
  const std::string line = log_line_text(static_cast<long long>(std::time(nullptr)), program_name(), text);
  // A failed or short write is ignored: logging never stops the caller.
  [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, line.data(), line.size());
}

}  // namespace kestrave
