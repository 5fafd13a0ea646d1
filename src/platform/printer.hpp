// The first parallel port: a print job is the bytes written between an open
// and its close, the PC's character set (0-255). A raw printer takes them
// as they are; a text printer (the printer file, a CUPS text queue) gets
// the characters they show, in UTF-8.
#pragma once

#include <string_view>

namespace kestrave {

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void open() = 0;
  virtual void write(std::string_view bytes) = 0;
  // Control codes for the printer itself (the printer command): a raw
  // printer takes them; a text printer leaves them out, since it would
  // print them as characters.
  virtual void control(std::string_view bytes) { write(bytes); }
  // Ends the job; a device failure may surface here.
  virtual void close() = 0;
  // Drops an unfinished job without failing (the error handler's close).
  virtual void abandon() = 0;
};

}  // namespace kestrave
