#include "platform/drives.hpp"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/host_error_codes.hpp"
#include "platform/pc_error.hpp"

namespace kestrave {

namespace fs = std::filesystem;

namespace {

// Location numbers of the drive operations, shown in the error screen.
constexpr int loc_read = 1010;
constexpr int loc_write = 1020;
constexpr int loc_read_record = 1030;
constexpr int loc_write_record = 1040;
constexpr int loc_name = 1050;

[[noreturn]] void fail_errno(int e, bool writing, int location, const std::string& what) {
  throw PcError(pc_error_code(e, writing ? HostOperation::disk_write : HostOperation::disk_read), location, what + ": " + std::error_code(e, std::generic_category()).message());
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The entry of the folder whose name matches without regard to case; an
// exact match wins over another spelling.
std::optional<fs::path> find_entry(const std::string& folder, const std::string& file_name) {
  std::error_code ec;
  if (fs::exists(fs::path(folder) / file_name, ec) && !ec) return fs::path(folder) / file_name;
  std::optional<fs::path> best;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    if (upper(entry) == file_name) {
      if (!best || entry < best->filename().string()) best = it->path();
    }
  }
  return best;
}

std::uintmax_t folder_bytes(const std::string& folder) {
  std::uintmax_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code size_ec;
    if (it->is_regular_file(size_ec)) {
      const auto size = it->file_size(size_ec);
      if (!size_ec) total += size;
    }
  }
  return total;
}

std::string read_host_file(const fs::path& path, int location) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail_errno(errno, false, location, "open " + path.string());
  std::string data;
  char buf[8192];
  while (data.size() < max_file_bytes) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      fail_errno(e == EISDIR ? EIO : e, false, location, "read " + path.string());
    }
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (data.size() > max_file_bytes) data.resize(max_file_bytes);
  return data;
}

}  // namespace

Drives::Drives(std::string drive_a_dir, std::string drive_b_dir) {
  a_.folder = std::move(drive_a_dir);
  b_.folder = std::move(drive_b_dir);
}

Drives::Disk& Drives::disk(char drive) { return drive == 'B' || drive == 'b' ? b_ : a_; }

void Drives::set_write_protected(char drive, bool on) { disk(drive).write_protected = on; }

void Drives::set_capacity(char drive, std::optional<std::uintmax_t> bytes) { disk(drive).capacity = bytes; }

DosName Drives::checked(std::string_view name, int location) {
  auto parsed = parse_dos_name(name);
  if (!parsed) throw PcError(err::bad_file_number, location, "not a DOS file name: " + std::string(name));
  std::error_code ec;
  if (!fs::is_directory(disk(parsed->drive).folder, ec))
    throw PcError(err::disk_not_ready, location, std::string("no disk in drive ") + parsed->drive);
  return *parsed;
}

bool Drives::exists(std::string_view name) {
  auto parsed = parse_dos_name(name);
  if (!parsed) return false;
  return find_entry(disk(parsed->drive).folder, parsed->file_name()).has_value();
}

std::optional<std::string> Drives::host_path(const DosName& name) {
  std::error_code ec;
  if (!fs::is_directory(disk(name.drive).folder, ec)) return std::nullopt;
  auto found = find_entry(disk(name.drive).folder, name.file_name());
  if (!found) return std::nullopt;
  return found->string();
}

std::string Drives::read_file(std::string_view name) {
  const DosName dos = checked(name, loc_read);
  auto found = find_entry(disk(dos.drive).folder, dos.file_name());
  if (!found) throw PcError(err::file_not_found, loc_read, "file not found: " + std::string(name));
  return read_host_file(*found, loc_read);
}

void Drives::replace_file(const DosName& dos, std::string_view bytes, int location) {
  Disk& d = disk(dos.drive);
  if (d.write_protected) throw PcError(err::write_protected, location, "disk is write-protected");
  auto found = find_entry(d.folder, dos.file_name());
  const fs::path target = found ? *found : fs::path(d.folder) / dos.file_name();
  if (d.capacity) {
    std::error_code ec;
    const std::uintmax_t old_size = found ? fs::file_size(*found, ec) : 0;
    const std::uintmax_t used = folder_bytes(d.folder) - (ec ? 0 : old_size);
    if (used + bytes.size() > *d.capacity) throw PcError(err::disk_full, location, "disk is full");
  }
  // Written beside the target, then renamed over it: the old file or the
  // new one is there whole at every moment.
  const fs::path temp = fs::path(d.folder) / (".kestrave-" + dos.file_name() + ".new");
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) fail_errno(errno, true, location, "create " + temp.string());
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int e = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      fail_errno(e, true, location, "write " + temp.string());
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int e = errno;
    ::unlink(temp.c_str());
    fail_errno(e, true, location, "write " + temp.string());
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    const int e = errno;
    ::unlink(temp.c_str());
    fail_errno(e, true, location, "rename " + target.string());
  }
}

void Drives::write_file(std::string_view name, std::string_view bytes) {
  const DosName dos = checked(name, loc_write);
  replace_file(dos, bytes, loc_write);
}

std::string Drives::read_record(std::string_view name, std::size_t length, std::int64_t n) {
  const DosName dos = checked(name, loc_read_record);
  std::string record(length, ' ');
  if (n < 1) throw PcError(err::bad_file_number, loc_read_record, "bad record number");
  auto found = find_entry(disk(dos.drive).folder, dos.file_name());
  if (!found) return record;
  const std::string data = read_host_file(*found, loc_read_record);
  const auto offset = static_cast<std::uint64_t>(n - 1) * length;
  if (offset < data.size()) {
    const std::size_t have = std::min<std::size_t>(length, data.size() - static_cast<std::size_t>(offset));
    record.replace(0, have, data, static_cast<std::size_t>(offset), have);
  }
  return record;
}

void Drives::write_record(std::string_view name, std::size_t length, std::int64_t n, std::string_view record) {
  const DosName dos = checked(name, loc_write_record);
  if (n < 1 || static_cast<std::uint64_t>(n) * length > max_file_bytes)
    throw PcError(err::bad_file_number, loc_write_record, "bad record number");
  std::string data;
  if (auto found = find_entry(disk(dos.drive).folder, dos.file_name())) data = read_host_file(*found, loc_write_record);
  const auto offset = static_cast<std::size_t>(n - 1) * length;
  if (data.size() < offset + length) data.resize(offset + length, ' ');
  std::string fitted(record.substr(0, length));
  fitted.resize(length, ' ');
  data.replace(offset, length, fitted);
  replace_file(dos, data, loc_write_record);
}

}  // namespace kestrave
