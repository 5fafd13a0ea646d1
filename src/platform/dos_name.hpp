// DOS file names: an optional drive prefix ("a:", "b:") and an 8.3 name.
// Only a name that passes this check ever reaches the host file system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrave {

struct DosName {
  char drive = 'A';  // 'A' or 'B' (no prefix: the current drive, A)
  bool drive_given = false;
  std::string base;       // 1-8 characters
  std::string extension;  // 0-3 characters
  // "BASE.EXT" or "BASE" as written on the disk, upper case.
  std::string file_name() const;
};

// Nothing when the text is not a valid DOS name: an unknown drive, a path
// separator, "..", a character DOS refuses, an empty or too long part.
std::optional<DosName> parse_dos_name(std::string_view text);

bool is_dos_name_char(char c);

}  // namespace kestrave
