// An HTML or XHTML page: its prose, and its headings as the parts. A
// title block at its start (the title and an author, as the head names
// them) is left out, and the head's title names the book.
#include "books/html_prose.hpp"
#include "books/title_page.hpp"

namespace kestrave::books {

Book read_html(std::string_view file, std::string_view bytes) {
  Book book;
  book.format = Format::html;
  ProseBuilder prose(file, book);
  Anchors anchors;
  const HeadInfo head = add_html_prose(file, "", bytes, prose, anchors, DocumentStyle{});
  prose.flush();
  const std::size_t title_page = title_page_blocks(book, 0, book.blocks.size(), {{head.title}, head.authors}, true);
  if (title_page < book.blocks.size())
    book.blocks.erase(book.blocks.begin(), book.blocks.begin() + static_cast<std::ptrdiff_t>(title_page));
  book.title = head.title;
  parts_from_headings(book);
  return book;
}

}  // namespace kestrave::books
