// A student's own text, written in UTF-8, turned into the characters the
// PC shows: the typographer's forms become their plain ones (curly quotes,
// dashes, the ellipsis, non-breaking and other fixed blanks), the letters
// the PC's character set has (é, ü, ñ, ß, ...) become its bytes, and
// anything else is refused at its line and column. A double quote, curly
// or straight, becomes "'": the record form the readings are stored in
// cannot hold one inside a text.
#pragma once

#include <string>
#include <string_view>

namespace kestrave::readings_disk {

// Throws SourceError (file, line, column counted in characters from 1)
// at a byte sequence that is not UTF-8, a control character other than
// the line ends and the tab (which becomes a blank), a "~" (it stands for
// a comma on the disk) and a character with no place in the PC's set. A
// byte order mark at the start is dropped.
std::string pc_text(std::string_view file, std::string_view utf8);

// A PC text back in UTF-8, as it is printed.
std::string utf8_text(std::string_view pc);

}  // namespace kestrave::readings_disk
