// The first parallel port: a print job is the bytes written between an open
// and its close, taken raw (0-255).
#pragma once

#include <string_view>

namespace kestrave {

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void open() = 0;
  virtual void write(std::string_view bytes) = 0;
  // Ends the job; a device failure may surface here.
  virtual void close() = 0;
  // Drops an unfinished job without failing (the error handler's close).
  virtual void abandon() = 0;
};

}  // namespace kestrave
