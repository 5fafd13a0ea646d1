// A file copied byte for byte with the system's own calls, so that a
// failure is reported with the error the system gave (a write on a full
// disk says "No space left on device", where the standard library's copy
// can report a short write as an input/output error).
#pragma once

#include <filesystem>

namespace kestrave::kvdisk {

// Copies the regular file from into to, which must not exist yet; to gets
// from's permission bits. Throws std::filesystem::filesystem_error with
// the failing call's error; a partly written to is removed.
void copy_file_bytes(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace kestrave::kvdisk
