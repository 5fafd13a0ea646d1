// A student's own book as kvdisk reads it: any bytes, read as HTML,
// Markdown, plain text or an EPUB (the first byte chooses). A book comes
// back as blocks of one line of text each, with no blank at either end and
// no two together, and parts that lie within the blocks; anything else is
// a BookError.
#include "books/book.hpp"
#include "books/prose.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave::books;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const unsigned reader = kestrave::fuzz::take_byte(input) % 4;
  try {
    Book book;
    if (reader == 0) book = read_html("f", input);
    else if (reader == 1) book = read_markdown("f", input);
    else if (reader == 2) book = read_plain("f", input);
    else book = read_epub("f", input);
    for (const Block& b : book.blocks) {
      kestrave::fuzz::expect(!b.text.empty() && b.text.front() != ' ' && b.text.back() != ' ', "a block is trimmed");
      kestrave::fuzz::expect(b.text.find("  ") == std::string::npos, "single blanks");
      kestrave::fuzz::expect(b.text.find_first_of("\n\r\t") == std::string::npos, "one line");
    }
    for (const Part& p : book.parts)
      kestrave::fuzz::expect(p.first <= p.end && p.end <= book.blocks.size(), "a part lies within the blocks");
    text_of(book, 0, book.blocks.size());
    word_count(book, 0, book.blocks.size());
  } catch (const BookError&) {
  }
  return 0;
}
