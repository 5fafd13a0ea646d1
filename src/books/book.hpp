// A student's own book read into its prose: the running text as headings
// and paragraphs, each one line of UTF-8 with its blanks collapsed, and the
// parts a student can choose (chapters, headings, a PDF's outline or
// pages). The readers of the formats (EPUB, PDF, HTML, Markdown, plain
// text) leave out what is not prose: images, tables, code, scripts,
// navigation, note marks and the notes, a PDF's running heads and feet.
//
// Every file is untrusted: its size, the size of what it unpacks to, the
// number of its pages and documents and the depth of its nesting are
// bounded, and a file past a bound is refused, never read at length.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestrave::books {

// The largest book file taken, and the most prose one may give.
inline constexpr std::size_t max_book_bytes = 64u << 20;
inline constexpr std::size_t max_text_bytes = 16u << 20;
// The most bytes one member of an EPUB may unpack to, and all of them.
inline constexpr std::size_t max_member_bytes = 16u << 20;
inline constexpr std::size_t max_unpacked_bytes = 64u << 20;
inline constexpr std::size_t max_documents = 4000;
inline constexpr int max_pages = 5000;
inline constexpr int max_nesting = 200;

enum class Format { epub, pdf, html, markdown, plain };

// "EPUB", "PDF", "HTML", "Markdown", "plain text".
std::string_view format_name(Format format);

enum class BlockKind { heading, paragraph };

struct Block {
  BlockKind kind = BlockKind::paragraph;
  std::string text;  // UTF-8, one line, single blanks, none at the ends
  int level = 0;     // a heading's level, 1 to 6
  int page = 0;      // a PDF's page, from 1; 0 in the other formats
};

// A part runs from its first block up to the next part of its level or a
// higher one (a chapter holds its sections).
struct Part {
  std::string title;
  int level = 1;  // 1 for a chapter, 2 for its sections, ...
  std::size_t first = 0;
  std::size_t end = 0;  // one past the last block
};

struct Book {
  Format format = Format::plain;
  std::vector<Block> blocks;
  std::vector<Part> parts;
  int pages = 0;      // a PDF's pages
  std::string title;  // the book's title where the file gives one apart from its prose
};

// A book that cannot be read: the file, where in it (a chapter, a page, a
// member of the archive, or nothing for the file as a whole) and what is
// wrong.
class BookError : public std::runtime_error {
 public:
  BookError(std::string_view file, std::string_view where, const std::string& reason)
      : std::runtime_error(std::string(file) + (where.empty() ? "" : ", " + std::string(where)) + ": " + reason) {}
};

// What the bytes are, from their content; the name's ending only tells
// Markdown from plain text where the content does not.
Format recognise(std::string_view file_name, std::string_view bytes);

// Reads the book. Throws BookError.
Book read_book(std::string_view file_name, std::string_view bytes);
// Reads the book in the file open as fd (a regular file; left open), a
// PDF a piece at a time, any other whole. Throws BookError.
Book read_book_file(std::string_view file_name, int fd);

// The words of blocks [first, end) by the trainer's word rule.
std::size_t word_count(const Book& book, std::size_t first, std::size_t end);

// The blocks [first, end) as a student's own text: one line a block, an
// empty line between two blocks, a line end after the last.
std::string text_of(const Book& book, std::size_t first, std::size_t end);
// The same text written out as it is made, for a whole book's.
void write_text(std::ostream& out, const Book& book, std::size_t first, std::size_t end);

// The part chosen by its number (from 1, as contents lists it) or by its
// title (matched without regard to case; a title that begins no part, or
// begins several, is refused). Throws BookError.
const Part& chosen_part(std::string_view file, const Book& book, std::string_view number_or_title);

// The blocks of the PDF pages first to last; throws BookError for a
// book that is no PDF or a page outside it.
Part page_range(std::string_view file, const Book& book, int first, int last);

}  // namespace kestrave::books
