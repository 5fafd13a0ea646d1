// The printer as a file: every job is appended to it as text, the
// characters in UTF-8; control codes for a printer are left out.
#pragma once

#include <string>

#include "platform/file_descriptor.hpp"
#include "platform/printer.hpp"

namespace kestrave {

class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
  void open() override;
  void write(std::string_view bytes) override;
  void control(std::string_view) override {}
  void close() override;
  void abandon() override;

 private:
  std::string path_;
  FileDescriptor fd_;
};

}  // namespace kestrave
