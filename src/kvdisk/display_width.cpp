/*
 * Measures text by decoding it one code point at a time with ICU and adding up the columns of
 * each; padding builds on that sum, so table cells line up by what is seen, not by bytes.
 */
#include "kvdisk/display_width.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace kestrave::kvdisk {

namespace {

std::size_t columns_of(UChar32 c) {
  if (c < 0) return 1;  // not UTF-8: one replacement mark
  const auto category = static_cast<UCharCategory>(u_charType(c));
  if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_FORMAT_CHAR) return 0;
  const auto width = static_cast<UEastAsianWidth>(u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
  return width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
}

}  // namespace

std::size_t display_width(std::string_view utf8) {
  std::size_t columns = 0;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int32_t>(utf8.size());
  for (std::int32_t at = 0; at < length;) {
    UChar32 c = 0;
    // Moves at past the bytes it read, even malformed ones, for which c becomes negative.
    U8_NEXT(bytes, at, length, c);
    columns += columns_of(c);
  }
  return columns;
}

std::string padded_to(std::string_view utf8, std::size_t columns) {
  const std::size_t width = display_width(utf8);
  // The comparison keeps the unsigned subtraction from wrapping: width 3 in 8 columns adds 5
  // blanks, width 9 adds none.
  return std::string(utf8) + std::string(width < columns ? columns - width : 0, ' ');
}

}  // namespace kestrave::kvdisk
