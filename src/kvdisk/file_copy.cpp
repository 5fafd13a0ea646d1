#include "kvdisk/file_copy.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/file_descriptor.hpp"

namespace kestrave::kvdisk {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t chunk_bytes = 64 * 1024;

[[noreturn]] void fail(const char* what, const fs::path& from, const fs::path& to, int error) {
  throw fs::filesystem_error(what, from, to, std::error_code(error, std::generic_category()));
}

// 0 when every byte of in went to out, else the errno of the failing call.
int copy_bytes(int in, int out) {
  std::string chunk;
  for (;;) {
    chunk.clear();
    if (const int error = read_all(in, chunk, chunk_bytes)) return error;
    if (chunk.empty()) return 0;
    if (const int error = write_all(out, chunk)) return error;
  }
}

}  // namespace

void copy_file_bytes(const fs::path& from, const fs::path& to) {
  const FileDescriptor in(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (!in) fail("cannot open", from, to, errno);
  struct stat status {};
  if (::fstat(in.get(), &status) != 0) fail("cannot read", from, to, errno);
  if (!S_ISREG(status.st_mode)) fail("not a regular file", from, to, EINVAL);
  FileDescriptor out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, status.st_mode & 07777));
  if (!out) fail("cannot make", from, to, errno);
  int error = copy_bytes(in.get(), out.get());
  // On some file systems a write's failure is only known at the close.
  if (const int closed = out.close(); error == 0) error = closed;
  if (error != 0) {
    ::unlink(to.c_str());
    fail("cannot copy", from, to, error);
  }
}

}  // namespace kestrave::kvdisk
