/*
 * Converts code page 437 bytes one at a time, to Unicode through a 256-entry table or to one ASCII
 * look-alike through ranges and a switch. For UTF-8, the table's code point goes through
 * utf8_encode, and printout_utf8 does this for the bytes it does not copy unchanged. No state is
 * kept between calls.
 */
#include "platform/cp437.hpp"

#include <array>
#include <string_view>

namespace kestrave {

extern const std::array<char32_t, 256> cp437_unicode_table;

char32_t cp437_to_unicode(std::uint8_t ch) { return cp437_unicode_table[ch]; }

// The accented letters and currency signs of 128-165 as their plain letters.
constexpr std::string_view accented_as_plain = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounN";

char cp437_to_ascii(std::uint8_t ch) {
  if (ch >= 32 && ch < 127) return static_cast<char>(ch);
  // Byte 130 takes index 2, an 'e'.
  if (ch >= 128 && ch < 128 + accented_as_plain.size()) return accented_as_plain[ch - 128];
  switch (ch) {
    case 16: return '>';  // the list pointer
    case 24: return '^';
    case 25: return 'v';
    case 26: return '>';
    case 27: return '<';
    case 251: return 'V';  // the check mark
    case 196:
    case 205:
    case 223:
    case 220: return '-';
    case 179:
    case 186:
    case 221:
    case 222: return '|';
    case 219: return '#';
    case 176:
    case 177:
    case 178: return ':';
    default: break;
  }
  // Lines such as 179 and 196 lie in this range too, but the switch has already returned for them.
  if (ch >= 179 && ch <= 218) return '+';  // the other box corners and joins
  return ch == 0 ? ' ' : '?';
}

// The size of the code point picks one to four bytes; each byte after the first carries six bits.
// 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
std::string utf8_encode(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

void append_cp437_utf8(std::string& out, std::uint8_t ch) { out += utf8_encode(cp437_to_unicode(ch)); }

std::string printout_utf8(std::string_view cp437_bytes) {
  std::string out;
  out.reserve(cp437_bytes.size());
  for (const char c : cp437_bytes) {
    // Where char is signed, bytes from 128 up are negative; the cast makes them table indexes.
    const auto ch = static_cast<std::uint8_t>(c);
    if ((ch >= 0x20 && ch < 0x7F) || c == '\r' || c == '\n' || c == '\f' || c == '\t') out += c;
    else append_cp437_utf8(out, ch);
  }
  return out;
}

}  // namespace kestrave
