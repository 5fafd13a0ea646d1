// A source text of the readings that breaks a rule of the readings disk or
// of the manual. It names the file and the line (and the column of a
// character at fault), so that the writer can find and fix the place; the
// generator stops at the first one and writes nothing.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrave::readings_disk {

class SourceError : public std::runtime_error {
 public:
  // line 0 stands for the file as a whole, column 0 for the line as a whole.
  SourceError(std::string_view file, int line, const std::string& reason) : SourceError(file, line, 0, reason) {}
  SourceError(std::string_view file, int line, int column, const std::string& reason)
      : std::runtime_error(place(file, line, column) + ": " + reason),
        file_(file),
        line_(line),
        column_(column),
        reason_(reason) {}
  const std::string& file() const { return file_; }
  int line() const { return line_; }
  int column() const { return column_; }
  const std::string& reason() const { return reason_; }

  // "file:line:column", "file:line", or the file alone for line 0.
  static std::string place(std::string_view file, int line, int column = 0) {
    std::string out(file);
    if (line > 0) out += ":" + std::to_string(line);
    if (line > 0 && column > 0) out += ":" + std::to_string(column);
    return out;
  }

 private:
  std::string file_;
  int line_;
  int column_;
  std::string reason_;
};

}  // namespace kestrave::readings_disk
