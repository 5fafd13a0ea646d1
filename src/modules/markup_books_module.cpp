// The entry of the EPUB, HTML and Markdown readers' module.
#include "modules/markup_books_module.hpp"

#include "books/prose.hpp"

extern "C" __attribute__((visibility("default"))) const kestrave::modules::TableStamp* kestrave_markup_books_table() {
  namespace books = kestrave::books;
  static const kestrave::modules::MarkupBooksTable table{
      kestrave::modules::build_stamp(sizeof(kestrave::modules::MarkupBooksTable)),
      books::read_epub,
      books::read_html,
      books::read_markdown,
  };
  return &table.stamp;
}
