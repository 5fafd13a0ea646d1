// The one way the platform touches a host file descriptor: an owner that
// closes it when it goes, and the loops that write or read a whole buffer.
// A signal that asks the program to end stops the loops (they give EINTR)
// instead of going on with a blocked call.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrave {

class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { reset(); }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  explicit operator bool() const { return valid(); }
  int release();
  // Closes now; 0, or the errno of a close that failed (a write the kernel
  // could not finish shows up here).
  int close();
  void reset(int fd = -1);

 private:
  int fd_ = -1;
};

// Writes every byte; 0, or the errno of the write that failed (EIO when the
// file takes no more bytes).
int write_all(int fd, std::string_view bytes);
// Appends what the descriptor holds, up to limit bytes, to out; 0 or errno.
int read_all(int fd, std::string& out, std::size_t limit);
// Reads up to size bytes at offset; the bytes read (fewer at the end of the
// file), or -errno.
long long read_at(int fd, char* buffer, std::size_t size, unsigned long long offset);

}  // namespace kestrave
