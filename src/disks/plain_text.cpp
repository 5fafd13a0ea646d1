/*
 * Converts UTF-8 text to the PC's bytes and back, and finds or escapes bytes that are not UTF-8.
 * One decoder does all the UTF-8 reading and moves the position only when it succeeds, which its
 * callers rely on to place or step over a bad byte. Both public forms of pc_text share one body:
 * with a null Replacements pointer a character without a form throws SourceError, otherwise it is
 * replaced and counted. Bytes that are not UTF-8 throw in both.
 */
#include "disks/plain_text.hpp"

#include <cstdio>
#include <map>
#include <optional>

#include "disks/latin_spelling.hpp"
#include "disks/plain_forms.hpp"
#include "disks/source_error.hpp"
#include "platform/cp437.hpp"
#include "readings/word_count.hpp"

namespace kestrave::readings_disk {

namespace {

// The table is built once, on first use, and turns the code page round: from Unicode character to
// byte. Bytes that is_pc_letter refuses have no entry.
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

// A form may be the empty text, as for the soft hyphen, which vanishes. Callers must therefore
// test whether there is a value, not whether it is empty.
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
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  std::size_t length = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // The bytes 80 to BF only continue a sequence, C0 and C1 could only begin overlong forms, and F5
  // and up would pass U+10FFFF, so none of them may lead.
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, c = lead & 0x1Fu;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, c = lead & 0x0Fu;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, c = lead & 0x07u;
  else return std::nullopt;
  if (pos + length > text.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0u) != 0x80u) return std::nullopt;
    // Each further byte adds six bits: E2 80 94 starts as 2, becomes 80 hex and then 2014 hex, the
    // em dash.
    c = (c << 6) | (byte(pos + i) & 0x3Fu);
  }
  // Indexed by length: the least value that needs so many bytes. E0 80 80 decodes to 0, below
  // 0x800, and is refused as overlong.
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  pos += length;
  return c;
}

// A character the PC shows as it is: ASCII, a plain form or a PC letter.
std::optional<std::string> pc_form(char32_t c) {
  if (c < 127 && c >= 32 && c != '"' && c != '~') return std::string(1, static_cast<char>(c));
  // A double quote becomes a single one, as the disk's texts are themselves quoted items. A '~'
  // gets no form here, since the trainer turns it into a comma.
  if (c == '"') return std::string("'");
  if (const auto form = plain_form(c)) return std::string(*form);
  if (const auto letter = pc_letters().find(c); letter != pc_letters().end()) return std::string(1, letter->second);
  return std::nullopt;
}

bool is_plain_form(char32_t c) { return plain_form(c).has_value(); }

// A word of another alphabet in the PC's letters: spelt in Latin letters,
// a Latin letter the PC lacks in ASCII, a mark left over dropped, and
// the stand-in for what has no form at all.
std::string spelt_in_pc_letters(std::u32string_view run, Replacements& replaced) {
  std::string out;
  for (const char32_t c : latin_spelling(run)) {
    // The PC's own letters are tried first, so an accented letter it has keeps its accent.
    if (const auto form = pc_form(c)) {
      out += *form;
      continue;
    }
    if (is_combining_mark(c)) continue;
    bool whole = true;
    std::string ascii;
    for (const char32_t a : ascii_spelling(c)) {
      if (a >= 32 && a < 127 && a != '"' && a != '~') ascii += static_cast<char>(a);
      else if (!is_combining_mark(a)) whole = false;
    }
    if (whole && !ascii.empty()) {
      out += ascii;
    } else {
      out += stand_in;
      ++replaced.stand_ins;
    }
  }
  return out;
}

std::string pc_text(std::string_view file, std::string_view utf8, Replacements* replaced) {
  // The byte order mark goes before counting starts, so column 1 is the first character of the
  // text itself.
  if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
  std::string out;
  int line = 1;
  int column = 0;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Columns count characters, not bytes, and are raised before decoding so that an error names
    // the character at fault.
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
    } else if (*c == '~') {
      if (!replaced)
        throw SourceError(file, line, column, "a '~' would be shown as a comma; it cannot stand for itself");
      out += '-';
      ++replaced->others;
    } else if (*c < 32 || *c == 127) {
      if (!replaced) throw SourceError(file, line, column, "the control character " + code_text(*c) + " is not text");
      out += ' ';
      ++replaced->others;
    } else if (*c < 127 || is_plain_form(*c)) {
      // The value is there to take: '~' and the control characters were handled above, and what is
      // left below 127 or in the plain forms has a form.
      out += *pc_form(*c);
    } else {
      // A word's run of characters above ASCII, taken whole: a word of
      // another alphabet is spelt as one, also where some of its letters
      // (alpha, pi, sigma) are in the PC's set.
      std::u32string run(1, *c);
      bool all_pc_letters = pc_form(*c).has_value();
      std::size_t next = pos;
      while (next < utf8.size()) {
        std::size_t after = next;
        // Decodes from a copy of the position, so a character that ends the run, or a bad
        // sequence, is left for the main loop to handle and report.
        const auto more = next_character(utf8, after);
        if (!more || *more < 128 || is_plain_form(*more)) break;
        run += *more;
        all_pc_letters = all_pc_letters && pc_form(*more).has_value();
        next = after;
      }
      if (all_pc_letters) {
        for (const char32_t letter : run) out += *pc_form(letter);
      } else if (!replaced) {
        // At least one letter of the run lacks a form here, so this loop ends in the throw, with
        // the column moved on to that letter.
        for (const char32_t letter : run) {
          if (!pc_form(letter))
            throw SourceError(
                file, line, column,
                "the character " + code_text(letter) + " is not in the PC's character set and has no plain form");
          ++column;
        }
      } else {
        out += spelt_in_pc_letters(run, *replaced);
        // Counts the whole run, including letters the PC has, because the word was respelt as one.
        replaced->spelt_in_latin += run.size();
      }
      // The run's first character was counted at the top of the loop, hence the minus one: five
      // characters from column 3 end at column 7.
      column += static_cast<int>(run.size()) - 1;
      pos = next;
    }
  }
  return out;
}

}  // namespace

std::string pc_text(std::string_view file, std::string_view utf8) { return pc_text(file, utf8, nullptr); }

std::string pc_text(std::string_view file, std::string_view utf8, Replacements& replaced) {
  return pc_text(file, utf8, &replaced);
}

std::string replacements_text(const Replacements& replaced) {
  std::string out;
  const auto add = [&](std::size_t count, const std::string& what) {
    // A count of zero adds no phrase, so the result is empty when nothing was replaced.
    if (count == 0) return;
    if (!out.empty()) out += ", ";
    out += std::to_string(count) + (count == 1 ? " character " : " characters ") + what;
  };
  add(replaced.spelt_in_latin, "of other alphabets spelt in Latin letters");
  add(replaced.stand_ins, std::string("with no form at all shown as '") + stand_in + "'");
  add(replaced.others, "('~' and control characters) shown as '-' and blanks");
  return out;
}

std::optional<TextPlace> first_non_utf8(std::string_view text) {
  TextPlace place;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto c = next_character(text, pos);
    // The place is moved on only after a character is read, so here it still names the start of
    // the bad sequence.
    if (!c) return place;
    if (*c == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  return std::nullopt;
}

std::string utf8_escaped(std::string_view text) {
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    if (next_character(text, pos)) {
      out.append(text.substr(start, pos - start));
    } else {
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(text[start])));
      out += code;
      // Only one byte is skipped, so those after it are read afresh: the byte C3 followed by "A"
      // gives "\xC3A", with the "A" kept.
      pos = start + 1;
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
