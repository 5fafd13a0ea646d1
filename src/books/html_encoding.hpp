// What an HTML or XHTML document is written in, for libxml2's HTML parser,
// and its doctype's internal subset, which that parser does not know.
#pragma once

#include <string>
#include <string_view>

namespace kestrave::books {

// The encoding the parser is told to read the document in, or empty where
// a byte order mark names it (libxml2 reads the mark). The document's own
// word comes next: its XML declaration's encoding, else its meta charset
// (the Latin-1 names read as Windows-1252, as browsers read them). A
// document that says nothing is UTF-8 when its bytes are, else
// Windows-1252. A document in UTF-8 (by its mark or its word) whose bytes
// are not is refused where they stop being, and one in an encoding libxml2
// does not know is refused by its name. Throws BookError.
std::string html_encoding(std::string_view file, std::string_view where, std::string_view bytes);

// The document without its doctype's internal subset ("<!DOCTYPE html [
// <!ENTITY ...> ]>" becomes "<!DOCTYPE html>"): the HTML parser would take
// the declarations for text. A document without one comes back as it is.
std::string without_internal_subset(std::string_view bytes);

}  // namespace kestrave::books
