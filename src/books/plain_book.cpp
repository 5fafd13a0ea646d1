// A plain text: paragraphs set apart by empty lines, each joined into one
// line; the text is one part.
#include "books/prose.hpp"

namespace kestrave::books {

Book read_plain(std::string_view file, std::string_view bytes) {
  Book book;
  book.format = Format::plain;
  ProseBuilder prose(file, book);
  std::size_t at = 0;
  while (at <= bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(at, end - at);
    if (line.find_first_not_of(" \t\r\f\v") == std::string_view::npos) prose.paragraph();
    else prose.add(std::string(line) + " ");
    at = end + 1;
  }
  prose.flush();
  parts_from_headings(book);
  return book;
}

}  // namespace kestrave::books
