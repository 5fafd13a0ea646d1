/*
 * Ownership moves through release(), which leaves -1 behind, so the owner that gave a descriptor
 * up no longer closes it. The loops below repeat a raw call until the work is done, the input ends
 * or an error comes, since one call may transfer less than asked.
 */
#include "platform/file_descriptor.hpp"

#include <cerrno>

#include <unistd.h>

#include "platform/end_request.hpp"

namespace kestrave {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) reset(other.release());
  return *this;
}

int FileDescriptor::release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

int FileDescriptor::close() {
  if (fd_ < 0) return 0;
  // Cleared before the close, so the destructor does not close the same number again after a
  // failure.
  const int fd = release();
  return ::close(fd) == 0 ? 0 : errno;
}

void FileDescriptor::reset(int fd) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
}

namespace {
// A call cut short by a signal is made again, unless the signal asked the
// program to end.
bool again(int e) { return e == EINTR && end_requested() == 0; }
}  // namespace

int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (again(errno)) continue;
      return errno;
    }
    // Bytes remain but none were taken; going on could loop forever.
    if (n == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int read_all(int fd, std::string& out, std::size_t limit) {
  char buffer[8192];
  std::size_t taken = 0;
  while (taken < limit) {
    // Keeps the total within limit: for 10000, a full first read of 8192 leaves at most 1808 to
    // ask for.
    const std::size_t want = limit - taken < sizeof buffer ? limit - taken : sizeof buffer;
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0) {
      if (again(errno)) continue;
      return errno;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
    taken += static_cast<std::size_t>(n);
  }
  return 0;
}

long long read_at(int fd, char* buffer, std::size_t size, unsigned long long offset) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, buffer + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (again(errno)) continue;
      // Negated so that an error cannot be mistaken for a byte count.
      return -static_cast<long long>(errno);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long long>(done);
}

}  // namespace kestrave
