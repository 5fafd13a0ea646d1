// A source text of the readings that breaks a rule of the readings disk or
// of the manual. It names the file and the line, so that the writer can
// find and fix the place; the generator stops at the first one and writes
// nothing.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrave::readings_disk {

class SourceError : public std::runtime_error {
 public:
  // line 0 stands for the file as a whole.
  SourceError(std::string_view file, int line, const std::string& reason)
      : std::runtime_error(place(file, line) + ": " + reason), file_(file), line_(line), reason_(reason) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  const std::string& reason() const { return reason_; }

  // "file:line", or the file alone for line 0.
  static std::string place(std::string_view file, int line) {
    return std::string(file) + (line > 0 ? ":" + std::to_string(line) : std::string());
  }

 private:
  std::string file_;
  int line_;
  std::string reason_;
};

}  // namespace kestrave::readings_disk
