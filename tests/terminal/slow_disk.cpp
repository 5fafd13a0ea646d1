// A slow disk for terminal tests, loaded with LD_PRELOAD: a write to one of
// the drives' temporary files (".kestrave-...") first waits, as a write to
// a stalled disk would, and notes in the file named by SLOW_DISK_MARK that
// it is waiting. With SLOW_DISK_STUBBORN set the wait cannot be cut short
// (a disk that takes no signal); otherwise a signal ends the wait and the
// write fails with EINTR, as on a disk that can be interrupted.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr long wait_s = 20;

bool is_temporary_file(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[4096];
  const ssize_t n = ::readlink(link, target, sizeof target - 1);
  if (n <= 0) return false;
  target[n] = '\0';
  const char* slash = std::strrchr(target, '/');
  return slash != nullptr && std::strncmp(slash + 1, ".kestrave-", 10) == 0;
}

void mark_waiting() {
  const char* mark = std::getenv("SLOW_DISK_MARK");
  if (mark == nullptr) return;
  const int fd = ::open(mark, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) ::close(fd);
}

// False when a signal cut the wait short.
bool wait_for_the_disk() {
  timespec left{wait_s, 0};
  const bool stubborn = std::getenv("SLOW_DISK_STUBBORN") != nullptr;
  while (::nanosleep(&left, &left) != 0) {
    if (!stubborn) return false;
  }
  return true;
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t size) {
  using WriteFn = ssize_t (*)(int, const void*, size_t);
  static const auto real_write = reinterpret_cast<WriteFn>(::dlsym(RTLD_NEXT, "write"));
  if (fd > 2 && is_temporary_file(fd)) {
    mark_waiting();
    if (!wait_for_the_disk()) {
      errno = EINTR;
      return -1;
    }
  }
  return real_write(fd, bytes, size);
}
