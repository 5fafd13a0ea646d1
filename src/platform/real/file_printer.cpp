#include "platform/real/file_printer.hpp"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "platform/end_request.hpp"
#include "platform/host_error_codes.hpp"
#include "platform/pc_error.hpp"

namespace kestrave {

namespace {
constexpr int loc_open = 2010;
constexpr int loc_write = 2020;
constexpr int loc_close = 2030;

// A full disk is the printer out of paper; any other failure to write is a
// fault of the device.
int printer_code(int e) { return pc_error_code(e, HostOperation::printer); }
}  // namespace

void FilePrinter::open() {
  abandon();
  fd_.reset(::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (!fd_) throw PcError(printer_code(errno), loc_open, "cannot open the printer file " + path_);
}

void FilePrinter::write(std::string_view bytes) {
  if (!fd_) throw PcError(err::bad_file_number, loc_write, "printer not open");
  if (const int e = write_all(fd_.get(), bytes)) {
    abandon();
    if (e == EINTR) end_if_requested();
    throw PcError(printer_code(e), loc_write, "cannot write the printer file " + path_);
  }
}

void FilePrinter::close() {
  if (const int e = fd_.close()) throw PcError(printer_code(e), loc_close, "cannot write the printer file " + path_);
}

void FilePrinter::abandon() { fd_.reset(); }

}  // namespace kestrave
