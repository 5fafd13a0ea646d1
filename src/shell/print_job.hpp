// A print job on the first parallel port: lines of text sent as they are,
// each ended by CR LF, from the open to the close. A job that fails or is
// left unfinished is dropped, not sent half.
#pragma once

#include <string_view>

#include "platform/printer.hpp"

namespace kestrave {

class PrintJob {
 public:
  explicit PrintJob(Printer& printer) : printer_(printer) { printer_.open(); }
  ~PrintJob() {
    if (!closed_) printer_.abandon();
  }
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Control codes for the printer, no line end (a printer command).
  void bytes(std::string_view raw) { printer_.control(raw); }
  void line(std::string_view text) {
    printer_.write(text);
    printer_.write("\r\n");
  }
  void close() {
    closed_ = true;
    printer_.close();
  }

 private:
  Printer& printer_;
  bool closed_ = false;
};

}  // namespace kestrave
