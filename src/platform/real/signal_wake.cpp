#include "platform/real/signal_wake.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace kestrave {

namespace {

// The pipe's two ends; read by signal handlers, hence their type. Both are
// non-blocking (a full pipe already wakes the wait) and closed on exec, so a
// program started in this one's place does not inherit them.
volatile std::sig_atomic_t read_end = -1;
volatile std::sig_atomic_t write_end = -1;

}  // namespace

int signal_wake_fd() {
  if (read_end < 0) {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    write_end = ends[1];
    read_end = ends[0];
  }
  return read_end;
}

void wake_from_signal() {
  const int fd = write_end;
  if (fd < 0) return;
  const int saved_errno = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
  errno = saved_errno;
}

void drain_signal_wake() {
  const int fd = read_end;
  if (fd < 0) return;
  std::array<char, 64> bytes{};
  while (::read(fd, bytes.data(), bytes.size()) > 0) {
  }
}

}  // namespace kestrave
