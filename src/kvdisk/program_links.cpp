/*
 * Goes through the known program names in a drive folder and points each one at its installed
 * program. A name already leading there is passed over in silence; the others each give one report
 * line, whether mended, left or failed. Only a link or an exact copy is replaced, and the new link
 * is made under a temporary name and then renamed over the old entry.
 */
#include "kvdisk/program_links.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/drive_folder.hpp"
#include "platform/file_descriptor.hpp"
#include "platform/launcher.hpp"

namespace kestrave::kvdisk {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t chunk_bytes = 64 * 1024;
constexpr int max_link_tries = 16;

// Whether the regular file at path holds exactly the bytes of the file at
// program (a copy that followed the link).
bool same_bytes(const fs::path& path, const fs::path& program) {
  // O_NONBLOCK keeps the open from waiting should the name be a FIFO by now; the S_ISREG test
  // below then turns it down.
  const FileDescriptor copy(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  const FileDescriptor original(::open(program.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat copy_status {};
  struct stat original_status {};
  if (!copy || !original || ::fstat(copy.get(), &copy_status) != 0 || ::fstat(original.get(), &original_status) != 0 ||
      !S_ISREG(copy_status.st_mode) || copy_status.st_size != original_status.st_size)
    return false;
  for (;;) {
    std::string ours;
    std::string theirs;
    if (read_all(copy.get(), ours, chunk_bytes) != 0 || read_all(original.get(), theirs, chunk_bytes) != 0 ||
        ours != theirs)
      return false;
    // The chunks are equal here, so an empty one means that both files ended together.
    if (ours.empty()) return true;
  }
}

// Puts a link to target in place of folder/name in one rename, so that the
// name is the old entry or the new link at every moment. 0 or errno.
int replace_with_link(const fs::path& folder, const std::string& name, const fs::path& target) {
  for (int i = 0; i < max_link_tries; ++i) {
    // symlink never overwrites, so a temporary name already taken gives EEXIST and another suffix
    // is tried.
    const fs::path temporary = folder / ("." + name + ".kvdisk-" + unique_suffix());
    if (::symlink(target.c_str(), temporary.c_str()) != 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    if (::rename(temporary.c_str(), (folder / name).c_str()) != 0) {
      // Kept before the unlink, which may change errno.
      const int error = errno;
      ::unlink(temporary.c_str());
      return error;
    }
    return 0;
  }
  return EEXIST;
}

}  // namespace

std::vector<std::string> mend_program_links(const std::string& folder, const fs::path& programs_dir) {
  std::vector<std::string> lines;
  const DriveFolder drive(folder);
  if (!drive.is_open()) return lines;
  for (const DiskProgram& program : disk_programs) {
    const auto entry = drive.find(program.disk_name);
    if (!entry) continue;
    const fs::path path = fs::path(folder) / entry->name;
    // Made absolute because a relative link target would be looked up from the drive folder, not
    // from the current one.
    const fs::path installed = fs::absolute(programs_dir).lexically_normal() / program.installed;
    if (is_installed_program(path.string(), installed.string())) continue;
    // Tested before anything is replaced, so that a copy that still works is not exchanged for a
    // link leading nowhere.
    if (::access(installed.c_str(), X_OK) != 0) {
      lines.push_back(entry->name + ": left as it is: the installed " + program.installed + " (" + installed.string() +
                      ") is not there to link to");
      continue;
    }
    // A link is replaced wherever it leads; the bytes are compared only for a regular file.
    if (entry->kind != EntryKind::link && !(entry->kind == EntryKind::regular && same_bytes(path, installed))) {
      lines.push_back(entry->name + ": left as it is: neither a link nor a copy of the installed " + program.installed +
                      "; remove it for --fix to make the link");
      continue;
    }
    if (const int error = replace_with_link(folder, entry->name, installed))
      lines.push_back(entry->name + ": cannot make the link to " + installed.string() + ": " + std::strerror(error));
    else lines.push_back(entry->name + ": now a link to " + installed.string());
  }
  return lines;
}

}  // namespace kestrave::kvdisk
