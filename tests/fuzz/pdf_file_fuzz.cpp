// A student's own book as a PDF, read by the PDF reader through poppler:
// any bytes. A book comes back as blocks of one line of text each, with no
// blank at either end and no two together, on pages of the document, and
// parts that lie within the blocks; anything else is a BookError.
#include "books/book.hpp"
#include "books/prose.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave::books;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    const Book book = read_pdf("f.pdf", input);
    kestrave::fuzz::expect(book.pages >= 0 && book.pages <= max_pages, "the pages are bounded");
    for (const Block& b : book.blocks) {
      kestrave::fuzz::expect(!b.text.empty() && b.text.front() != ' ' && b.text.back() != ' ', "a block is trimmed");
      kestrave::fuzz::expect(b.text.find("  ") == std::string::npos, "single blanks");
      kestrave::fuzz::expect(b.text.find_first_of("\n\r\t") == std::string::npos, "one line");
      kestrave::fuzz::expect(b.page >= 1 && b.page <= book.pages, "a block lies on a page");
    }
    for (const Part& p : book.parts)
      kestrave::fuzz::expect(p.first <= p.end && p.end <= book.blocks.size(), "a part lies within the blocks");
    if (book.pages > 0) page_range("f.pdf", book, 1, book.pages);
    text_of(book, 0, book.blocks.size());
    word_count(book, 0, book.blocks.size());
  } catch (const BookError&) {
  }
  return 0;
}
