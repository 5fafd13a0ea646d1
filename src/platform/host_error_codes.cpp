/*
 * Translates an errno through a constant table: a linear search finds the row, and the kind of
 * operation picks the column. The same errno can therefore give different PC errors for a disk
 * read, a disk write and the printer.
 */
#include "platform/host_error_codes.hpp"

#include <array>
#include <cerrno>

#include "platform/pc_error.hpp"

namespace kestrave {

namespace {

struct HostErrorRow {
  int host_errno;
  int disk_read;
  int disk_write;
  int printer;
};

// A refused permission counts as write protection only when writing; on a read it is a device
// fault. A full host disk reaches the printer as out of paper.
constexpr std::array<HostErrorRow, 12> host_errors = {{
    {ENOENT, err::file_not_found, err::file_not_found, err::device_io},
    {ENOTDIR, err::path_not_found, err::path_not_found, err::device_io},
    {ENOSPC, err::disk_full, err::disk_full, err::out_of_paper},
    {EDQUOT, err::disk_full, err::disk_full, err::out_of_paper},
    {EFBIG, err::disk_full, err::disk_full, err::out_of_paper},
    {EROFS, err::write_protected, err::write_protected, err::device_io},
    {EACCES, err::device_io, err::write_protected, err::device_io},
    {EPERM, err::device_io, err::write_protected, err::device_io},
    {EMFILE, err::too_many_files, err::too_many_files, err::too_many_files},
    {ENFILE, err::too_many_files, err::too_many_files, err::too_many_files},
    {ENXIO, err::disk_not_ready, err::disk_not_ready, err::device_unavailable},
    {ENODEV, err::disk_not_ready, err::disk_not_ready, err::device_unavailable},
}};

}  // namespace

int pc_error_code(int host_errno, HostOperation operation) {
  for (const HostErrorRow& row : host_errors) {
    if (row.host_errno != host_errno) continue;
    switch (operation) {
      case HostOperation::disk_read: return row.disk_read;
      case HostOperation::disk_write: return row.disk_write;
      case HostOperation::printer: return row.printer;
    }
  }
  // Reached by an errno without a row, such as EIO or EINTR.
  return err::device_io;
}

}  // namespace kestrave
