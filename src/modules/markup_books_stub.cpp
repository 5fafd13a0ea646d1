// kvdisk's EPUB, HTML and Markdown readers: the module's, loaded at the
// first book of these formats.
#include "books/prose.hpp"
#include "modules/markup_books_module.hpp"

namespace kestrave::books {

namespace {

const modules::MarkupBooksTable& readers() {
  return modules::module_table<modules::MarkupBooksTable>(modules::markup_books_file, modules::markup_books_entry,
                                                          modules::markup_books_use);
}

}  // namespace

Book read_epub(std::string_view file, std::string_view bytes) { return readers().read_epub(file, bytes); }
Book read_html(std::string_view file, std::string_view bytes) { return readers().read_html(file, bytes); }
Book read_markdown(std::string_view file, std::string_view bytes) { return readers().read_markdown(file, bytes); }

}  // namespace kestrave::books
