// A PDF's outline (its bookmarks) as the book's parts: each entry placed
// at the block its title begins, from the page it leads to, headings first, a heading wrapped over
// two lines included; an entry whose title is found nowhere is left out
// and the others stay in use.
#pragma once

#include <string>
#include <vector>

#include "books/book.hpp"

struct _PopplerDocument;

namespace kestrave::books {

struct OutlineEntry {
  std::string title;
  int level = 1;
  int page = 0;  // the page it leads to, from 1; 0 when it names none
};

// The document's outline in reading order, at most a bounded number of
// entries and levels.
std::vector<OutlineEntry> outline_of(_PopplerDocument* doc);

// The parts the entries found make, in the book's order.
std::vector<Part> outline_parts(const Book& book, const std::vector<OutlineEntry>& entries);

}  // namespace kestrave::books
