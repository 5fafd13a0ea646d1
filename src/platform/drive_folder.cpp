#include "platform/drive_folder.hpp"

#include <cctype>
#include <cerrno>
#include <functional>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/drives.hpp"

namespace kestrave {

namespace {

constexpr int max_temporary_tries = 64;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

EntryKind kind_of(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return EntryKind::link;
  if (S_ISREG(st.st_mode)) return EntryKind::regular;
  return EntryKind::other;
}

// Calls visit with the name of every entry of the folder (not . and ..).
void for_each_name(int folder_fd, const std::function<void(const std::string&)>& visit) {
  const int listing_fd = ::fcntl(folder_fd, F_DUPFD_CLOEXEC, 0);
  if (listing_fd < 0) return;
  DIR* dir = ::fdopendir(listing_fd);
  if (dir == nullptr) {
    ::close(listing_fd);
    return;
  }
  ::rewinddir(dir);
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") visit(name);
  }
  ::closedir(dir);
}

}  // namespace

std::string unique_suffix() {
  static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string out;
  for (int i = 0; i < 6; ++i) out += letters[random() % (sizeof letters - 1)];
  return out;
}

int create_private_folders(const std::string& path) {
  if (path.empty()) return ENOENT;
  // Each folder on the way down, the last one included.
  for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    const std::string folder = path.substr(0, end);
    if (!folder.empty() && folder.back() != '/' && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      return errno;
    }
    if (end == std::string::npos) break;
  }
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

DriveFolder::DriveFolder(const std::string& path) : path_(path) {
  fd_.reset(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd_) error_ = errno;
}

std::optional<FolderEntry> DriveFolder::find(const std::string& upper_name) const {
  auto entry_of = [&](const std::string& name) -> std::optional<FolderEntry> {
    struct stat st {};
    if (::fstatat(fd_.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return FolderEntry{name, kind_of(st), S_ISREG(st.st_mode) ? static_cast<std::uintmax_t>(st.st_size) : 0};
  };
  if (auto exact = entry_of(upper_name)) return exact;
  std::optional<std::string> best;
  for_each_name(fd_.get(), [&](const std::string& name) {
    if (upper(name) == upper_name && (!best || name < *best)) best = name;
  });
  if (!best) return std::nullopt;
  return entry_of(*best);
}

FileDescriptor DriveFolder::open_regular(const std::string& name, int& error) const {
  // O_NONBLOCK: a named pipe or a device opens at once instead of waiting
  // for the other end; it is then refused as not a regular file.
  FileDescriptor fd(::openat(fd_.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd) {
    error = errno;
    return fd;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    error = errno;
    return FileDescriptor();
  }
  if (!S_ISREG(st.st_mode)) {
    error = EINVAL;
    return FileDescriptor();
  }
  // Reads of a regular file never wait anyway; the flag is dropped so that
  // nothing below depends on it.
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  error = 0;
  return fd;
}

FileDescriptor DriveFolder::create_temporary(const std::string& upper_name, std::string& temp_name, int& error) const {
  for (int i = 0; i < max_temporary_tries; ++i) {
    temp_name = std::string(temporary_prefix) + upper_name + "." + unique_suffix();
    // O_EXCL also refuses a link planted under the name, dangling or not.
    // The owner alone may read it: a student's progress is nobody else's.
    FileDescriptor fd(
        ::openat(fd_.get(), temp_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd) {
      error = 0;
      return fd;
    }
    error = errno;
    if (error != EEXIST) break;
  }
  return FileDescriptor();
}

int DriveFolder::rename(const std::string& from, const std::string& to) const {
  return ::renameat(fd_.get(), from.c_str(), fd_.get(), to.c_str()) == 0 ? 0 : errno;
}

int DriveFolder::sync() const {
  if (::fsync(fd_.get()) == 0) return 0;
  // Some file systems cannot sync a folder; their renames are as safe as
  // they get.
  return errno == EINVAL || errno == EROFS ? 0 : errno;
}

void DriveFolder::remove(const std::string& name) const { ::unlinkat(fd_.get(), name.c_str(), 0); }

std::uintmax_t DriveFolder::used_bytes() const {
  std::uintmax_t total = 0;
  for_each_name(fd_.get(), [&](const std::string& name) {
    struct stat st {};
    if (::fstatat(fd_.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      total += static_cast<std::uintmax_t>(st.st_size);
  });
  return total;
}

void DriveFolder::remove_leftovers() const {
  for_each_name(fd_.get(), [&](const std::string& name) {
    if (!name.starts_with(temporary_prefix)) return;
    struct stat st {};
    // A link is removed as a link; a folder of that name is left alone.
    if (::fstatat(fd_.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)) remove(name);
  });
}

}  // namespace kestrave
