/*
 * Carries out whole-file and record operations on two host folders that stand for disks. Reads and
 * writes first go through checked, which parses the name and makes sure the folder opens; they
 * then open the folder afresh, so a disk removed in between is still noticed. Both writers end in
 * replace_file, and write_record gets there by rebuilding the whole file in memory. Host errors
 * become PcErrors on the way out. The operations take no lock themselves, so a caller whose read
 * and later write belong together holds the one from lock across both.
 */
#include "platform/drives.hpp"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <sys/file.h>
#include <unistd.h>

#include "platform/drive_folder.hpp"
#include "platform/end_request.hpp"
#include "platform/host_error_codes.hpp"
#include "platform/pc_error.hpp"
#include "platform/staged_switch.hpp"

namespace kestrave {

namespace {

// EINTR first gives a pending request to end its chance; if end_if_requested returns, it is
// reported like any other error.
[[noreturn]] void fail_errno(int e, bool writing, Location location, const std::string& what) {
  // A transfer cut short by a request to end the program ends it.
  if (e == EINTR) end_if_requested();
  raise_pc_error(pc_error_code(e, writing ? HostOperation::disk_write : HostOperation::disk_read), location,
                 what + ": " + std::error_code(e, std::generic_category()).message());
}

[[noreturn]] void fail_not_regular(Location location, const std::string& name) {
  raise_pc_error(err::device_io, location, "not a regular file: " + name);
}

// The regular file of that name, open for reading; nothing when there is
// no such file or only a link of that name.
std::optional<FileDescriptor> open_existing(const DriveFolder& folder, const std::string& upper_name,
                                            Location location) {
  const auto entry = folder.find(upper_name);
  if (!entry || entry->kind == EntryKind::link) return std::nullopt;
  if (entry->kind == EntryKind::other) fail_not_regular(location, entry->name);
  int error = 0;
  // The entry may change between find and this open, so the kind is judged again from the open's
  // own error.
  FileDescriptor fd = folder.open_regular(entry->name, error);
  if (fd) return fd;
  if (error == ELOOP || error == ENOENT) return std::nullopt;  // it changed under us into a link, or went
  if (error == EINVAL) fail_not_regular(location, entry->name);
  fail_errno(error, false, location, "open " + entry->name);
}

std::string read_whole(const FileDescriptor& fd, Location location, const std::string& name) {
  std::string data;
  if (const int e = read_all(fd.get(), data, max_file_bytes))
    fail_errno(e == EISDIR ? EIO : e, false, location, "read " + name);
  return data;
}

// The drive's folder for one operation; a disk taken out after the check is
// no disk, not a missing file.
// A drive whose folder cannot be opened has no disk in it; the folder is
// named, so that a setting that names a folder that is not there is found.
void require_open(const DriveFolder& folder, char drive, Location location) {
  if (!folder.is_open())
    throw PcError(err::disk_not_ready, static_cast<int>(location),
                  std::string("no disk in drive ") + drive + ": the folder " + folder.path() + " cannot be opened (" +
                      std::strerror(folder.error()) + ")")
        .in_file(folder.path(), "FOLDER");
}

}  // namespace

// Swaps a one-character drive prefix for b: or adds it, so "a:NOTES.TXT" and "NOTES.TXT" both give
// "b:NOTES.TXT". The rest of the name is not checked here.
std::string data_disk_file(std::string_view name) {
  if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  return "b:" + std::string(name);
}

Drives::Drives(std::string drive_a_dir, std::string drive_b_dir) {
  a_.folder = std::move(drive_a_dir);
  b_.folder = std::move(drive_b_dir);
}

// Any letter but B or b means drive A.
Drives::Disk& Drives::disk(char drive) { return drive == 'B' || drive == 'b' ? b_ : a_; }

void Drives::set_write_protected(char drive, bool on) { disk(drive).write_protected = on; }

void Drives::set_capacity(char drive, std::optional<std::uintmax_t> bytes) { disk(drive).capacity = bytes; }

void Drives::set_cut_before_rename(char drive, bool on) { disk(drive).cut_before_rename = on; }

DosName Drives::checked(std::string_view name, Location location, bool writing) {
  auto parsed = parse_dos_name(name);
  if (!parsed) raise_pc_error(err::bad_file_number, location, "not a DOS file name: " + std::string(name));
  at(Moment::starting, *parsed, writing);
  Disk& d = disk(parsed->drive);
  const DriveFolder folder(d.folder);
  require_open(folder, parsed->drive, location);
  if (!d.leftovers_removed) {
    // Set before the sweep and on a write-protected disk too, so each drive gets at most one sweep
    // in the life of this object.
    d.leftovers_removed = true;
    if (!d.write_protected) folder.remove_leftovers();
  }
  at(Moment::opening, *parsed, writing);
  return *parsed;
}

// A bad name, a missing disk or a link answers false instead of failing, but settle_switch can
// still throw for drive A.
bool Drives::exists(std::string_view name) {
  auto parsed = parse_dos_name(name);
  if (!parsed) return false;
  if (parsed->drive == 'A') settle_switch('A');
  const DriveFolder folder(disk(parsed->drive).folder);
  if (!folder.is_open()) return false;
  const auto entry = folder.find(parsed->file_name());
  return entry && entry->kind == EntryKind::regular;
}

void Drives::require_disk(char drive, Location location) {
  const DriveFolder folder(disk(drive).folder);
  require_open(folder, drive, location);
}

DriveLock Drives::lock(char drive, LockKind kind) {
  DriveFolder folder(disk(drive).folder);
  if (!folder.is_open()) return {};
  // flock ties the lock to the open folder, so the descriptor has to outlive this call; it moves
  // on into the DriveLock.
  FileDescriptor fd = folder.take_descriptor();
  const int how = kind == LockKind::shared ? LOCK_SH : LOCK_EX;
  // LOCK_NB makes the first try return at once, so that the hook can tell of a busy lock before
  // the real wait begins.
  if (::flock(fd.get(), how | LOCK_NB) == 0) return DriveLock(std::move(fd));
  if (errno != EWOULDBLOCK) return {};  // a folder that takes no lock is used as it is
  // Comparing disks rather than letters gives the hook a plain 'A' or 'B' whatever the caller
  // passed.
  if (hook_) hook_(Moment::lock_busy, &disk(drive) == &b_ ? 'B' : 'A', "", kind == LockKind::exclusive);
  // A signal breaks the wait with EINTR: the program then ends if that was asked for, or waits
  // again. Any other error gives an empty lock.
  while (::flock(fd.get(), how) != 0) {
    if (errno != EINTR) return {};
    end_if_requested();
  }
  return DriveLock(std::move(fd));
}

// A SwitchError is reported at drive_read whoever asked, exists and read_record included.
void Drives::settle_switch(char drive) {
  try {
    staged_switch::settle(disk(drive).folder);
  } catch (const staged_switch::SwitchError& e) {
    raise_pc_error(err::device_io, Location::drive_read,
                   std::string("a change kvdisk left unfinished cannot be finished: ") + e.what());
  }
}

std::optional<std::string> Drives::host_path(const DosName& name) {
  const DriveFolder folder(disk(name.drive).folder);
  if (!folder.is_open()) return std::nullopt;
  const auto entry = folder.find(name.file_name());
  // A link is accepted here, unlike in open_existing, and the path uses the spelling found in the
  // folder.
  if (!entry || entry->kind == EntryKind::other) return std::nullopt;
  return folder.path() + "/" + entry->name;
}

std::string Drives::read_file(std::string_view name) {
  const DosName dos = checked(name, Location::drive_read, false);
  // Done before the folder is opened and searched, so that the look-up sees the finished change.
  if (dos.drive == 'A') settle_switch('A');
  const DriveFolder folder(disk(dos.drive).folder);
  require_open(folder, dos.drive, Location::drive_read);
  auto fd = open_existing(folder, dos.file_name(), Location::drive_read);
  if (!fd) raise_pc_error(err::file_not_found, Location::drive_read, "file not found: " + std::string(name));
  return read_whole(*fd, Location::drive_read, dos.file_name());
}

void Drives::replace_file(const DosName& dos, std::string_view bytes, Location location) {
  Disk& d = disk(dos.drive);
  if (d.write_protected) raise_pc_error(err::write_protected, location, "disk is write-protected");
  const DriveFolder folder(d.folder);
  require_open(folder, dos.drive, location);
  const auto found = folder.find(dos.file_name());
  if (found && found->kind == EntryKind::other) fail_not_regular(location, found->name);
  // A link of that name is replaced by the file; what it pointed to is
  // never touched.
  const std::string target = found ? found->name : dos.file_name();

  std::string_view fits = bytes;
  if (d.capacity) {
    const std::uintmax_t old_size = found ? found->size : 0;
    // The file being replaced gives its room back. With a capacity of 1000, 900 bytes used and an
    // old file of 200, used is 700 and room 300, so 350 new bytes are cut to 300. A link counts as
    // 0 both here and in used_bytes.
    const std::uintmax_t used = folder.used_bytes() - old_size;
    const std::uintmax_t room = used < *d.capacity ? *d.capacity - used : 0;
    if (fits.size() > room) fits = fits.substr(0, static_cast<std::size_t>(room));
  }

  // Written beside the target, then renamed over it: the old file or the
  // new one is there whole at every moment.
  std::string temp;
  int error = 0;
  FileDescriptor fd = folder.create_temporary(dos.file_name(), temp, error);
  // The name is new, so a file that is not there means the folder went.
  if (!fd && error == ENOENT)
    raise_pc_error(err::disk_not_ready, location, std::string("no disk in drive ") + dos.drive);
  if (!fd) fail_errno(error, true, location, "create a temporary file for " + target);
  // Closes and removes the temporary file, then throws, so nothing after a call to it runs and the
  // target is left alone. The error comes in by value, so the clean-up cannot change it through
  // errno.
  auto give_up = [&](int e, const std::string& what) {
    fd.reset();
    folder.remove(temp);
    fail_errno(e, true, location, what + " " + target);
  };
  if (const int e = write_all(fd.get(), fits)) give_up(e, "write");
  // A full disk is reported only after the bytes that fit have been written, but before the
  // rename, so a shortened file never replaces the old one.
  if (fits.size() < bytes.size()) give_up(ENOSPC, "write");
  // The contents must be on the disk before the rename; otherwise a crash could leave the target's
  // name on an incomplete file.
  if (::fsync(fd.get()) != 0) give_up(errno, "sync");
  // Closing can still report a write error, so it too is checked before the rename.
  if (const int e = fd.close()) give_up(e, "write");
  if (d.cut_before_rename) throw RewriteCutShort{};
  // Once this succeeds the temporary name is gone and the new file is in place, which is why a
  // failed folder sync below goes to fail_errno and not to give_up.
  if (const int e = folder.rename(temp, target)) give_up(e, "rename");
  // The rename itself is made lasting, so a store reported done stays done.
  if (const int e = folder.sync()) fail_errno(e, true, location, "sync the folder of " + target);
}

void Drives::write_file(std::string_view name, std::string_view bytes) {
  const DosName dos = checked(name, Location::drive_write, true);
  replace_file(dos, bytes, Location::drive_write);
}

std::string Drives::read_record(std::string_view name, std::size_t length, std::int64_t n) {
  const DosName dos = checked(name, Location::drive_read_record, false);
  if (dos.drive == 'A') settle_switch('A');
  std::string record(length, ' ');
  if (n < 1) raise_pc_error(err::bad_file_number, Location::drive_read_record, "bad record number");
  // Dividing keeps a huge n from overflowing, and the test for 0 guards the division. For length
  // 100 the quotient is 14745, so record 14745 is still looked up, while 14746 and later come back
  // blank without opening the file.
  if (length == 0 || static_cast<std::uint64_t>(n - 1) >= max_file_bytes / length) return record;
  const DriveFolder folder(disk(dos.drive).folder);
  require_open(folder, dos.drive, Location::drive_read_record);
  const auto fd = open_existing(folder, dos.file_name(), Location::drive_read_record);
  if (!fd) return record;
  // Record 3 of length 128 begins at byte 256.
  const auto offset = static_cast<std::uint64_t>(n - 1) * length;
  const long long got = read_at(fd->get(), record.data(), length, offset);
  // A negative result is a negated errno; a count shorter than length is no error.
  if (got < 0) fail_errno(static_cast<int>(-got), false, Location::drive_read_record, "read " + dos.file_name());
  // What lies past the end of the file reads as blanks.
  for (auto i = static_cast<std::size_t>(got); i < length; ++i) record[i] = ' ';
  return record;
}

// Reads the file, changes one record in memory and stores the whole through replace_file, so a
// record write is as atomic as a file write. A missing file, or a link, starts as empty data.
void Drives::write_record(std::string_view name, std::size_t length, std::int64_t n, std::string_view record) {
  const DosName dos = checked(name, Location::drive_write_record, true);
  if (n < 1 || static_cast<std::uint64_t>(n) * length > max_file_bytes)
    raise_pc_error(err::bad_file_number, Location::drive_write_record, "bad record number");
  std::string data;
  {
    // The block closes this folder and file before replace_file opens the folder for itself.
    const DriveFolder folder(disk(dos.drive).folder);
    require_open(folder, dos.drive, Location::drive_write_record);
    if (const auto fd = open_existing(folder, dos.file_name(), Location::drive_write_record))
      data = read_whole(*fd, Location::drive_write_record, dos.file_name());
  }
  const auto offset = static_cast<std::size_t>(n - 1) * length;
  // Blanks fill any gap before the record: record 3 of length 10 written to an empty file makes 30
  // bytes, the first 20 blank.
  if (data.size() < offset + length) data.resize(offset + length, ' ');
  // A long record is cut and a short one padded to exactly length, so the replace below moves no
  // later record.
  std::string fitted(record.substr(0, length));
  fitted.resize(length, ' ');
  data.replace(offset, length, fitted);
  replace_file(dos, data, Location::drive_write_record);
}

}  // namespace kestrave
