// The lines of a source text, numbered from 1, after the checks every
// source must pass whatever it holds: plain printable ASCII only for the
// bundled readings (the PC screen and the printed manual show nothing else
// faithfully), the PC's letters as well for a student's own texts, and
// none of the characters the readings disk cannot carry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrave::readings_disk {

// Which characters a source may hold besides printable ASCII: none (the
// bundled readings), or the letters of the PC's character set, bytes 128
// and up, that a student's own text was turned into (plain_text.hpp).
enum class SourceCharacters { ascii, pc };

struct SourceLine {
  int number = 0;
  std::string text;
};

// Splits at line feeds (a carriage return before one is dropped). A final
// line feed ends the last line and starts none. Throws SourceError at the
// first character that is not a blank or printable ASCII, at a double
// quote (the record form cannot hold one inside a text) and at a "~" (it
// stands for a comma on the disk, so it cannot stand for itself).
std::vector<SourceLine> source_lines(std::string_view file, std::string_view text,
                                     SourceCharacters characters = SourceCharacters::ascii);

// Whether a line holds nothing but blanks.
bool is_blank(std::string_view text);

// The whitespace-separated words of a text.
std::vector<std::string> words_of(std::string_view text);

}  // namespace kestrave::readings_disk
