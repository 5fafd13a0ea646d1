// What an HTML or XHTML document is written in, for libxml2's HTML parser,
// and its doctype's internal subset, which that parser does not know.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrave::books {

// The encoding the parser is told to read the document in (by a name
// iconv knows), and the length of the byte order mark to skip. The mark
// decides first (UTF-8, UTF-16), then the document's own word: its XML
// declaration's encoding, else its meta charset. A document that says
// nothing is UTF-8 when its bytes are, else Windows-1252, as browsers take
// it. A document in UTF-8 (by its mark or its word) whose bytes are not is
// refused where they stop being, and one that names an encoding not known
// here is refused by that name. Throws BookError.
struct HtmlEncoding {
  std::string name;
  std::size_t mark = 0;
};
HtmlEncoding html_encoding(std::string_view file, std::string_view where, std::string_view bytes);

// The document without its doctype's internal subset ("<!DOCTYPE html [
// <!ENTITY ...> ]>" becomes "<!DOCTYPE html>"): the HTML parser would take
// the declarations for text. A document without one comes back as it is.
std::string without_internal_subset(std::string_view bytes);

}  // namespace kestrave::books
