// A student's own text, written in UTF-8, turned into the characters the
// PC shows: the typographer's forms become their plain ones (curly quotes,
// dashes, the ellipsis, non-breaking and other fixed blanks), the letters
// the PC's character set has (é, ü, ñ, ß, ...) become its bytes, and
// anything else is refused at its line and column, or, for a student's
// own reading, spelt in Latin letters (latin_spelling.hpp). A double quote, curly
// or straight, becomes "'": the record form the readings are stored in
// cannot hold one inside a text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrave::readings_disk {

// Throws SourceError (file, line, column counted in characters from 1)
// at a byte sequence that is not UTF-8, a control character other than
// the line ends and the tab (which becomes a blank), a "~" (it stands for
// a comma on the disk) and a character with no place in the PC's set. A
// byte order mark at the start is dropped.
std::string pc_text(std::string_view file, std::string_view utf8);

// What the spelling form of pc_text replaced, for kvdisk to say.
struct Replacements {
  std::size_t spelt_in_latin = 0;  // characters of other alphabets, spelt in Latin letters
  std::size_t stand_ins = 0;       // characters with no form at all, shown as the stand-in
  std::size_t others = 0;          // '~' shown as '-', control characters as blanks
};

// The character shown for one that has no form in any alphabet the PC has.
inline constexpr char stand_in = '?';

// The same for a student's own reading, which is never refused for its
// characters: a word with a character the PC's set lacks is spelt in
// Latin letters (λόγος as l\xA2gos, правда as pravda), what has no form
// at all becomes the stand-in, a '~' a '-', a control character a blank;
// only a text that is not UTF-8 is refused. Counts what it replaced.
std::string pc_text(std::string_view file, std::string_view utf8, Replacements& replaced);

// "3 characters of other alphabets spelt in Latin letters, ..."; empty
// when nothing was replaced.
std::string replacements_text(const Replacements& replaced);

// Where a text stops being UTF-8: the line and the column (in characters
// from 1) of the first byte sequence that is not, or nothing.
struct TextPlace {
  int line = 1;
  int column = 1;
};
std::optional<TextPlace> first_non_utf8(std::string_view text);

// The text with each byte that is not part of a UTF-8 character written
// as "\xE9", so that a message that quotes a file is UTF-8 throughout.
std::string utf8_escaped(std::string_view text);

// A PC text back in UTF-8, as it is printed.
std::string utf8_text(std::string_view pc);

}  // namespace kestrave::readings_disk
