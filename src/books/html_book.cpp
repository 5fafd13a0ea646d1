// An HTML or XHTML page: its prose, and its headings as the parts.
#include "books/html_prose.hpp"

namespace kestrave::books {

Book read_html(std::string_view file, std::string_view bytes) {
  Book book;
  book.format = Format::html;
  ProseBuilder prose(file, book);
  Anchors anchors;
  add_html_prose(file, "", bytes, prose, anchors);
  prose.flush();
  parts_from_headings(book);
  return book;
}

}  // namespace kestrave::books
