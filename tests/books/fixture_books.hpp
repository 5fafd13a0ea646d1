// Small books the tests make themselves: EPUBs packed with libzip, a PDF
// drawn with cairo, and the texts of an HTML page and a Markdown file.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kestrave::testing {

// A ZIP archive of the members in order; "mimetype" is stored unpacked.
std::string zip_of(const std::vector<std::pair<std::string, std::string>>& members);

// EPUB 3 with a navigation document: Chapter One (a footnote, an image, a
// table, a nested section), Chapter Two.
std::string epub3_book();
// EPUB 2 with an NCX, the same chapters marked up the older way.
std::string epub2_book();

// An EPUB of one chapter (its bytes as given), with no
// META-INF/encryption.xml, one that names an obfuscated font only (a book
// without DRM), or one that names the font and the chapter (DRM).
enum class Encrypted { nothing, font, chapter };
std::string one_chapter_epub(const std::string& chapter, Encrypted encrypted = Encrypted::nothing);

// A PDF of three pages with a running head, page numbers at the foot, a
// word hyphenated at a line end, a paragraph running on to the next page
// and an outline of two chapters and an entry the text lacks (none when
// with_outline is false).
std::string pdf_book(bool with_outline = true);
// A PDF of pages of a heading and a paragraph each (two words a line),
// with an outline of titles and the pages they lead to.
std::string pdf_of_headed_pages(const std::vector<std::pair<std::string, std::string>>& pages,
                                const std::vector<std::pair<std::string, int>>& outline);
// A PDF of the pages, their lines one below the other at one margin, a
// line begun with "_" set small (a note's) at the page's foot.
std::string pdf_of_page_lines(const std::vector<std::vector<std::string>>& pages);
// A PDF of the pages, a paragraph on each: "Page 7 begins here."
std::string pdf_of_pages(int pages);
// A PDF of one page: the lines one below the other, at the margin or,
// begun with two blanks, indented.
std::string pdf_of_lines(const std::vector<std::string>& lines);

std::string html_page();
std::string markdown_text();

}  // namespace kestrave::testing
