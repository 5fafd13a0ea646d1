// Code page 437: the PC's character set, as Unicode code points for the
// screen and the test dumps, and as ASCII look-alikes for a terminal whose
// locale is not UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrave {

char32_t cp437_to_unicode(std::uint8_t ch);
char cp437_to_ascii(std::uint8_t ch);
std::string utf8_encode(char32_t cp);
// Appends the UTF-8 glyph of a CP437 byte.
void append_cp437_utf8(std::string& out, std::uint8_t ch);

// Printout text for a text printer (a file, a CUPS text queue): each byte
// as the character the screen shows for it, in UTF-8, except the line
// ends, form feeds and tabs, which stay what they are to a printer.
std::string printout_utf8(std::string_view cp437_bytes);

}  // namespace kestrave
