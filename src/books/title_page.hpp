// A book's title page: the first document of an EPUB, or the start of an
// HTML book, that holds only the book's title and its authors' names as
// the book's metadata gives them (pandoc's and LibreOffice's EPUBs,
// pandoc's HTML). It is no prose, and is left out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "books/book.hpp"

namespace kestrave::books {

// What the metadata says a title page may hold.
struct TitleLines {
  std::vector<std::string> titles;  // the title, a subtitle
  std::vector<std::string> names;   // the authors and other contributors
};

// How many blocks from first (up to end) make a title page: a run of
// blocks each a title or a name (or "by" and a name), a title among them
// and, where with_name is true, a name too; 0 when they make none. Case
// and blanks do not count.
std::size_t title_page_blocks(const Book& book, std::size_t first, std::size_t end, const TitleLines& lines,
                              bool with_name);

}  // namespace kestrave::books
