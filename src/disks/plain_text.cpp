/*
 * Converts between UTF-8 and the PC's one-byte characters. pc_text decodes one character at a time
 * with next_character, then copies it, replaces it by a plain form or a PC letter, or throws with
 * its place in the file. utf8_text goes the other way, but replaced characters come back in their
 * plain form.
 */
#include "disks/plain_text.hpp"

#include <cstdio>
#include <map>
#include <optional>

#include "disks/plain_forms.hpp"
#include "disks/source_error.hpp"
#include "platform/cp437.hpp"
#include "readings/word_count.hpp"

namespace kestrave::readings_disk {

namespace {

// The code page turned round, from character to byte, built on the first call and kept. Bytes that
// is_pc_letter turns down are left out, so their characters are refused unless they have a plain
// form.
const std::map<char32_t, char>& pc_letters() {
  static const std::map<char32_t, char> letters = [] {
    std::map<char32_t, char> map;
    for (int b = 128; b < 256; ++b)
      if (is_pc_letter(static_cast<unsigned char>(b)))
        map[cp437_to_unicode(static_cast<std::uint8_t>(b))] = static_cast<char>(b);
    return map;
  }();
  return letters;
}

std::optional<std::string_view> plain_form(char32_t c) {
  for (const PlainForm& form : plain_forms)
    if (form.from == c) return form.to;
  return std::nullopt;
}

std::string code_text(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// Reads one UTF-8 character at pos and moves past it; nothing for a
// sequence that is not UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> next_character(std::string_view text, std::size_t& pos) {
  // Bytes are read as unsigned, since the range tests below would fail on negative values.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  std::size_t length = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // The lead byte gives the length and the top bits. 0x80 to 0xBF can only continue a character,
  // and 0xC0 and 0xC1 could only begin overlong forms.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, c = lead & 0x1Fu;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, c = lead & 0x0Fu;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, c = lead & 0x07u;
  else return std::nullopt;
  if (pos + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0u) != 0x80u) return std::nullopt;
    // Each further byte adds six bits: for C3 A9, 3 shifted by six is 0xC0, and with 0x29 that
    // makes 0xE9, the letter é.
    c = (c << 6) | (byte(pos + i) & 0x3Fu);
  }
  // The smallest character each length may hold, indexed by the length. E0 80 AF decodes to 0x2F,
  // below 0x800, and is refused as overlong.
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  pos += length;
  return c;
}

}  // namespace

std::string pc_text(std::string_view file, std::string_view utf8) {
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
  std::string out;
  int line = 1;
  int column = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Counted before the character is read, so an error names the column of the character at
    // fault.
    ++column;
    const auto c = next_character(utf8, pos);
    if (!c) throw SourceError(file, line, column, "this is not UTF-8 text");
    if (*c == '\n') {
      out += '\n';
      ++line;
      column = 0;
    } else if (*c == '\r') {
      out += '\r';
    } else if (*c == '\t') {
      out += ' ';
    } else if (*c == '"') {
      out += '\'';
    } else if (*c == '~') {
      throw SourceError(file, line, column, "a '~' would be shown as a comma; it cannot stand for itself");
    } else if (*c < 32 || *c == 127) {
      throw SourceError(file, line, column, "the control character " + code_text(*c) + " is not text");
    } else if (*c < 127) {
      // What is left here is 32 to 126, the same in both sets.
      out += static_cast<char>(*c);
    } else if (const auto form = plain_form(*c)) {
      out += *form;
    } else if (const auto letter = pc_letters().find(*c); letter != pc_letters().end()) {
      out += letter->second;
    } else {
      throw SourceError(file, line, column,
                        "the character " + code_text(*c) + " is not in the PC's character set and has no plain form");
    }
  }
  return out;
}

std::string utf8_text(std::string_view pc) {
  std::string out;
  for (const char c : pc) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte < 128) out += c;
    else append_cp437_utf8(out, byte);
  }
  return out;
}

}  // namespace kestrave::readings_disk
