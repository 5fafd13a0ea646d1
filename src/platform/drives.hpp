// Diskette drives A and B, each a folder of the host. Files are named by
// DOS names, matched without regard to case; text files are read and
// written whole, record files by record number. Every rewrite is atomic: a
// unique temporary file (".kestrave-...") is created exclusively beside the
// target, synced, renamed over it and the folder synced, so a failure or a
// crash leaves the old file or the new one whole. A disk is untrusted: a
// link is never followed (it counts as a file that is not there, and a
// write replaces the link itself), and an entry that is not a regular file
// (a folder, a named pipe, a device) is never opened.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos_name.hpp"
#include "platform/error_locations.hpp"
#include "platform/file_descriptor.hpp"

namespace kestrave {

// The largest file a diskette could hold; a longer file is read only so far.
inline constexpr std::size_t max_file_bytes = 1'474'560;

// The beginning of the names of the drives' own temporary files; what a
// rewrite cut short left behind is removed the first time a drive is used.
inline constexpr std::string_view temporary_prefix = ".kestrave-";

// Thrown by a drive told to stop between the write and the rename of a
// rewrite, as a program killed there would: nothing is cleaned up.
struct RewriteCutShort {};

// The name under which the drives find a file of the data disk. On a
// machine with one drive the data disk is swapped into drive A when the
// prompts ask for it; its files live in the data folder (drive B's), the
// program and readings disks' in drive A's, and the two folders make up the
// one drive. Whatever drive the name gives, a data-disk file is in the data
// folder.
std::string data_disk_file(std::string_view name);

// A drive's advisory lock, held until the object goes: a store holds it
// exclusively from the reading of the student file to the writing of it,
// so that no other program on the same disk comes in between. It is the
// lock (flock) of the drive's folder itself, so that a disk that takes no
// writes needs no lock file; a folder that cannot be opened gives no lock,
// and the operations under it fail as they would.
class DriveLock {
 public:
  DriveLock() = default;
  explicit DriveLock(FileDescriptor fd) : fd_(std::move(fd)) {}
  bool held() const { return fd_.valid(); }

 private:
  FileDescriptor fd_;
};

class Drives {
 public:
  Drives(std::string drive_a_dir, std::string drive_b_dir);

  // Failures are PcErrors: 52 for a name that is not a DOS name, 53 for a
  // missing file (or a link), 71 for a drive whose folder is not there (no
  // disk), 70 for a write-protected disk, 61 for a full one, 57 for an entry
  // that is not a regular file and for other faults.
  std::string read_file(std::string_view name);
  // A change of the readings disk that kvdisk left unfinished (killed in
  // its switch) is finished before a file of drive A is read or looked
  // for: a reading is then the old one or the new one whole, its quiz
  // files included (57 when it cannot be).
  void settle_switch(char drive);
  void write_file(std::string_view name, std::string_view bytes);
  // A regular file of that name is there (on drive A, once a change left
  // unfinished is finished).
  bool exists(std::string_view name);
  // Fails as a file operation on the drive would (71) when there is no disk
  // in it: its folder is not there.
  void require_disk(char drive, Location location);

  // Record n (from 1) of fixed length; a record past the end reads as blanks.
  std::string read_record(std::string_view name, std::size_t length, std::int64_t n);
  void write_record(std::string_view name, std::size_t length, std::int64_t n, std::string_view record);

  // Takes the drive's lock, waiting while another program holds it
  // (exclusive: for a store; shared: for a reader that must see a store
  // whole).
  enum class LockKind { exclusive, shared };
  [[nodiscard]] DriveLock lock(char drive, LockKind kind = LockKind::exclusive);

  // The host path of an existing file on the named drive, for the launcher
  // (the program disk's programs are links to the installed binaries).
  std::optional<std::string> host_path(const DosName& name);

  // Properties of the disk in a drive (tests use them; the real machine
  // takes them from the folder). A disk of a given capacity takes a
  // rewrite's bytes until it is full, then fails (61) part way.
  void set_write_protected(char drive, bool on);
  void set_capacity(char drive, std::optional<std::uintmax_t> bytes);
  void set_cut_before_rename(char drive, bool on);

  // Tests change the disk at the two moments of every file operation: as
  // it starts (before the drive is looked at) and once the name and the
  // drive have been checked, just before the file is opened.
  // A lock another program holds is a third moment, as the wait begins
  // (the file name is empty).
  enum class Moment { starting, opening, lock_busy };
  using FileHook = std::function<void(Moment, char drive, const std::string& file_name, bool writing)>;
  void set_file_hook(FileHook hook) { hook_ = std::move(hook); }

 private:
  struct Disk {
    std::string folder;
    bool write_protected = false;
    std::optional<std::uintmax_t> capacity;
    bool cut_before_rename = false;
    bool leftovers_removed = false;
  };
  Disk& disk(char drive);
  DosName checked(std::string_view name, Location location, bool writing);
  void at(Moment moment, const DosName& name, bool writing) {
    if (hook_) hook_(moment, name.drive, name.file_name(), writing);
  }
  void replace_file(const DosName& name, std::string_view bytes, Location location);

  Disk a_;
  Disk b_;
  FileHook hook_;
};

}  // namespace kestrave
