// One drive's folder, opened for one operation: its entries are looked up
// and opened without ever following a link or opening anything that is not
// a regular file, and temporary files are created in it exclusively under
// unique names. Every call works relative to the folder's own descriptor.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_descriptor.hpp"

namespace kestrave {

// Creates the folder and every missing folder above it, each readable by
// its owner alone (0700): a student's progress is nobody else's. Folders
// that exist already are left as they are. 0 or errno.
int create_private_folders(const std::string& path);

// Six letters and digits no one can guess, for a temporary entry's name.
std::string unique_suffix();

enum class EntryKind { regular, link, other };

struct FolderEntry {
  std::string name;  // as spelled in the folder
  EntryKind kind = EntryKind::other;
  std::uintmax_t size = 0;  // of a regular file
};

class DriveFolder {
 public:
  // Opens the folder; errno in error() when it cannot be opened.
  explicit DriveFolder(const std::string& path);
  bool is_open() const { return fd_.valid(); }
  int error() const { return error_; }
  const std::string& path() const { return path_; }

  // The entry whose name matches upper_name without regard to case; an
  // exact spelling wins, then the first in byte order.
  std::optional<FolderEntry> find(const std::string& upper_name) const;
  // Opens a regular file for reading, without following a link and without
  // waiting on a pipe or a device. On failure the descriptor is empty and
  // error holds errno (ELOOP for a link, EINVAL for anything that is not a
  // regular file).
  FileDescriptor open_regular(const std::string& name, int& error) const;
  // Creates a new temporary file beside upper_name; its name in temp_name.
  FileDescriptor create_temporary(const std::string& upper_name, std::string& temp_name, int& error) const;
  // 0 or errno.
  int rename(const std::string& from, const std::string& to) const;
  int sync() const;
  void remove(const std::string& name) const;
  // The bytes of the regular files, links not followed.
  std::uintmax_t used_bytes() const;
  // Removes the temporary files a rewrite cut short left behind.
  void remove_leftovers() const;
  // The folder's own descriptor, for a lock held beyond this operation.
  FileDescriptor take_descriptor() { return std::move(fd_); }

 private:
  std::string path_;
  FileDescriptor fd_;
  int error_ = 0;
};

}  // namespace kestrave
