// The module of the book readers that need libzip, libxml2 and md4c:
// EPUB, HTML and Markdown. kvdisk's own copies of read_epub, read_html
// and read_markdown forward to it (markup_books_stub.cpp); the tests and
// the fuzz targets link the readers themselves.
#pragma once

#include <string_view>

#include "books/book.hpp"
#include "modules/module_loader.hpp"

namespace kestrave::modules {

struct MarkupBooksTable {
  TableStamp stamp;
  books::Book (*read_epub)(std::string_view file, std::string_view bytes);
  books::Book (*read_html)(std::string_view file, std::string_view bytes);
  books::Book (*read_markdown)(std::string_view file, std::string_view bytes);
};

inline constexpr std::string_view markup_books_file = "kestrave_markup_books.so";
inline constexpr const char* markup_books_entry = "kestrave_markup_books_table";
inline constexpr std::string_view markup_books_use = "EPUB, HTML and Markdown books";

}  // namespace kestrave::modules
