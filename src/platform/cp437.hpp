// Code page 437: the PC's character set, as Unicode code points for the
// screen and the test dumps, and as ASCII look-alikes for a terminal whose
// locale is not UTF-8.
#pragma once

#include <cstdint>
#include <string>

namespace kestrave {

char32_t cp437_to_unicode(std::uint8_t ch);
char cp437_to_ascii(std::uint8_t ch);
std::string utf8_encode(char32_t cp);
// Appends the UTF-8 glyph of a CP437 byte.
void append_cp437_utf8(std::string& out, std::uint8_t ch);

}  // namespace kestrave
