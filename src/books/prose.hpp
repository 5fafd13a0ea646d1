// What the readers of the formats share: the builder that gathers running
// text into blocks (blanks collapsed, the text's size bounded) and the
// parts made from a book's headings.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "books/book.hpp"

namespace kestrave::books {

class ProseBuilder {
 public:
  ProseBuilder(std::string_view file, Book& book) : file_(file), book_(book) {}

  // Running text: any run of blanks, tabs and line ends is one blank.
  void add(std::string_view utf8);
  // Ends the block being gathered (nothing when it holds no text) and
  // starts a paragraph, or a heading of a level.
  void paragraph();
  void heading(int level);
  // The page the blocks that follow begin on.
  void page(int number) { page_ = number; }
  // The index the block being gathered will have.
  std::size_t next_index() const { return book_.blocks.size(); }
  // The text gathered so far for the block being built, for a reader that
  // joins its lines itself.
  std::string& pending() {
    if (text_.empty()) block_page_ = page_;
    return text_;
  }
  void flush();
  // A block already made, and the blocks from first on taken back (a
  // reader that reads a document again another way).
  const Block& block(std::size_t index) const { return book_.blocks[index]; }
  void drop_from(std::size_t first);

 private:
  std::string_view file_;
  Book& book_;
  std::string text_;
  BlockKind kind_ = BlockKind::paragraph;
  int level_ = 0;
  int page_ = 0;
  int block_page_ = 0;  // the page the block being gathered began on
  std::size_t total_ = 0;
};

// A text with its blanks collapsed as the builder collapses them.
std::string collapsed(std::string_view utf8);

// Refuses bytes that are not UTF-8 at the line and column of the first
// sequence that is not: "file:3:7" (or "file, where:3:7" for a member of
// an archive).
void require_utf8(std::string_view file, std::string_view where, std::string_view bytes);

// One part for each heading, running to the next heading of its level or
// a higher one; a book without headings is one part, its whole text,
// named by the book's title where it has one.
void parts_from_headings(Book& book);
// Each part's end, from the firsts and the levels.
void close_parts(Book& book);

// The readers of each format.
Book read_epub(std::string_view file, std::string_view bytes);
Book read_pdf(std::string_view file, std::string_view bytes);
// The same from the file open as fd (left open), read by poppler as it
// needs it.
Book read_pdf_file(std::string_view file, int fd);
Book read_html(std::string_view file, std::string_view bytes);
Book read_markdown(std::string_view file, std::string_view bytes);
Book read_plain(std::string_view file, std::string_view bytes);

}  // namespace kestrave::books
