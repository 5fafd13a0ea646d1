#include "platform/real/file_printer.hpp"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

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
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) throw PcError(printer_code(errno), loc_open, "cannot open the printer file " + path_);
}

void FilePrinter::write(std::string_view bytes) {
  if (fd_ < 0) throw PcError(err::bad_file_number, loc_write, "printer not open");
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      abandon();
      throw PcError(printer_code(e), loc_write, "cannot write the printer file " + path_);
    }
    done += static_cast<std::size_t>(n);
  }
}

void FilePrinter::close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw PcError(printer_code(errno), loc_close, "cannot write the printer file " + path_);
}

void FilePrinter::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace kestrave
