/*
 * Splits a text into drive, base and extension, and gives a result only if each part passes its
 * length and character checks; file_name joins base and extension again in upper case, without the
 * drive.
 */
#include "platform/dos_name.hpp"

#include <cctype>
#include <cstring>

namespace kestrave {

bool is_dos_name_char(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (std::isalnum(u) && u < 128) return true;
  // strchr also finds the terminating zero of its string, so a zero character has to be ruled out
  // first.
  return c != '\0' && std::strchr("$%'-_@{}~`!#()&^", c) != nullptr;
}

std::string DosName::file_name() const {
  std::string out = base;
  if (!extension.empty()) out += "." + extension;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::optional<DosName> parse_dos_name(std::string_view text) {
  DosName name;
  if (text.size() >= 2 && text[1] == ':') {
    const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (d != 'A' && d != 'B') return std::nullopt;
    name.drive = d;
    name.drive_given = true;
    text.remove_prefix(2);
  }
  // Splits at the first dot; a second one, as in "A.B.C", lands in the extension and fails the
  // character check, as does a path separator in either part.
  const auto dot = text.find('.');
  std::string_view base = text.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
  if (dot != std::string_view::npos && ext.empty()) return std::nullopt;  // "NAME." or ".."
  if (base.empty() || base.size() > 8 || ext.size() > 3) return std::nullopt;
  for (char c : base)
    if (!is_dos_name_char(c)) return std::nullopt;
  for (char c : ext)
    if (!is_dos_name_char(c)) return std::nullopt;
  name.base = std::string(base);
  name.extension = std::string(ext);
  return name;
}

}  // namespace kestrave
