// Diskette drives A and B, each a folder of the host. Files are named by
// DOS names, matched without regard to case; text files are read and
// written whole, record files by record number. Every rewrite is atomic
// (written beside, then renamed), so a failure never leaves half a file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos_name.hpp"

namespace kestrave {

// The largest file a diskette could hold; a longer file is read only so far.
inline constexpr std::size_t max_file_bytes = 1'474'560;

class Drives {
 public:
  Drives(std::string drive_a_dir, std::string drive_b_dir);

  // Failures are PcErrors: 52 for a name that is not a DOS name, 53 for a
  // missing file, 71 for a drive whose folder is not there (no disk), 70 for
  // a write-protected disk, 61 for a full one, 57 for other faults.
  std::string read_file(std::string_view name);
  void write_file(std::string_view name, std::string_view bytes);
  bool exists(std::string_view name);

  // Record n (from 1) of fixed length; a record past the end reads as blanks.
  std::string read_record(std::string_view name, std::size_t length, std::int64_t n);
  void write_record(std::string_view name, std::size_t length, std::int64_t n, std::string_view record);

  // The host path of an existing file on the named drive, for the launcher.
  std::optional<std::string> host_path(const DosName& name);

  // Properties of the disk in a drive (tests use them; the real machine
  // takes them from the folder).
  void set_write_protected(char drive, bool on);
  void set_capacity(char drive, std::optional<std::uintmax_t> bytes);

 private:
  struct Disk {
    std::string folder;
    bool write_protected = false;
    std::optional<std::uintmax_t> capacity;
  };
  Disk& disk(char drive);
  DosName checked(std::string_view name, int location);
  void replace_file(const DosName& name, std::string_view bytes, int location);

  Disk a_;
  Disk b_;
};

}  // namespace kestrave
