#include "platform/real/file_printer.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/cp437.hpp"
#include "platform/end_request.hpp"
#include "platform/host_error_codes.hpp"
#include "platform/pc_error.hpp"

namespace kestrave {

namespace {

// A full disk is the printer out of paper; any other failure to write is a
// fault of the device.
int printer_code(int e) { return pc_error_code(e, HostOperation::printer); }

}  // namespace

void FilePrinter::open() {
  abandon();
  fd_.reset(::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
  // An open waiting on a printer that takes nothing, cut by a request to
  // end the program, ends it.
  if (!fd_ && errno == EINTR) end_if_requested();
  if (!fd_) {
    const int e = errno;
    throw PcError(printer_code(e), static_cast<int>(Location::printer_open),
                  "cannot open the printer file " + path_ + " (" + std::strerror(e) + ")")
        .in_file(path_, "PRINTER");
  }
}

void FilePrinter::write(std::string_view bytes) {
  if (!fd_) raise_pc_error(err::bad_file_number, Location::printer_write, "printer not open");
  if (const int e = write_all(fd_.get(), printout_utf8(bytes))) {
    abandon();
    if (e == EINTR) end_if_requested();
    raise_pc_error(printer_code(e), Location::printer_write, "cannot write the printer file " + path_);
  }
}

void FilePrinter::close() {
  if (const int e = fd_.close())
    raise_pc_error(printer_code(e), Location::printer_close, "cannot write the printer file " + path_);
}

void FilePrinter::abandon() { fd_.reset(); }

}  // namespace kestrave
