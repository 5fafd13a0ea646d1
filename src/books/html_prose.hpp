// The prose of an HTML or XHTML document, read with libxml2's HTML parser:
// headings and paragraphs in document order; scripts, styles, navigation,
// images, figures, tables, preformatted text, forms, note marks and the
// notes themselves (EPUB's and ARIA's footnote, endnote and noteref roles,
// a superscript, a link to the same page that shows only a mark) left out.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "books/prose.hpp"

namespace kestrave::books {

// Ids of the document's elements and the index of the block each stands in
// (or the next block when it stands between two).
using Anchors = std::map<std::string, std::size_t>;

// Adds the document's prose to the builder. where names the document in
// errors (an EPUB's member, or nothing). Throws BookError.
void add_html_prose(std::string_view file, std::string_view where, std::string_view bytes, ProseBuilder& prose,
                    Anchors& anchors);

// The entries of an EPUB 3 navigation document's table of contents (the
// nav element of type toc): each title, its level and its target as
// written (an address relative to the document, with its fragment).
struct NavEntry {
  std::string title;
  int level = 1;
  std::string target;
};
std::vector<NavEntry> nav_entries(std::string_view file, std::string_view where, std::string_view bytes);

}  // namespace kestrave::books
