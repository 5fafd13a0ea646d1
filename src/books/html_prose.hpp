// The prose of an HTML or XHTML document, read with libxml2's HTML parser:
// headings and paragraphs in document order; scripts, styles, navigation,
// images, figures, tables, preformatted text, forms, note marks and the
// notes themselves (EPUB's and ARIA's footnote, endnote and noteref roles,
// a superscript, a link to the same page that shows only a mark) left out.
// So are the code and captions a book marks by style alone: a paragraph
// set wholly in a monospaced font, one set wholly in italics right after
// a paragraph holding only a picture, and LibreOffice's text frames.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "books/prose.hpp"
#include "books/style_sheet.hpp"

namespace kestrave::books {

// Ids of the document's elements and the index of the block each stands in
// (or the next block when it stands between two).
using Anchors = std::map<std::string, std::size_t>;

// What a book says of its documents beyond their markup: the classes of
// its style sheets (a document's own style elements are added to them),
// and whether its maker writes a picture's caption or a box set apart
// from the text in a text frame, a div of class "frame1", "frame2", ...
// (LibreOffice's EPUB export).
struct DocumentStyle {
  ClassStyles classes;
  bool text_frames = false;
};

// The title and authors a document's head gives: its title element, and
// its meta elements named author or DC.creator.
struct HeadInfo {
  std::string title;
  std::vector<std::string> authors;
};

// Adds the document's prose to the builder. where names the document in
// errors (an EPUB's member, or nothing). Throws BookError.
HeadInfo add_html_prose(std::string_view file, std::string_view where, std::string_view bytes, ProseBuilder& prose,
                        Anchors& anchors, const DocumentStyle& style);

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
