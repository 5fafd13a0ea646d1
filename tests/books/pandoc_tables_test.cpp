// The tables of pandoc's own Markdown, as pandoc writes them, left out of
// a Markdown book's prose with their captions; the rules and headings
// that look a little like them kept as md4c reads them.
#include <gtest/gtest.h>

#include <string>

#include "books/book.hpp"

namespace kestrave::books {
namespace {

std::string prose(const std::string& markdown) {
  const Book book = read_book("tables.md", "Before.\n\n" + markdown + "\nAfter.\n");
  return text_of(book, 0, book.blocks.size());
}

TEST(PandocTables, LeftOutWithTheirCaptions) {
  const struct {
    const char* markdown;
    const char* prose;
  } cases[] = {
      // Simple, with a header and without.
      {"  Month   Crossings\n  ------- -----------\n  March   412\n  April   530\n", "Before.\n\nAfter.\n"},
      {"  ------- ------\n    one    two\n   three   four\n  ------- ------\n", "Before.\n\nAfter.\n"},
      // Multiline, a row over two lines, blank lines between rows, its caption.
      {"  --------------------------------\n  Long cells here        Other\n  ---------------------- ---------\n"
       "  A cell that pandoc     x\n  wrapped over lines\n\n  A second row           y\n"
       "  --------------------------------\n\n  : A caption for the long table\n",
       "Before.\n\nAfter.\n"},
      // Grid, with a list in a cell.
      {"+--------+-----------+\n| Fruit  | Notes     |\n+========+===========+\n| Apple  | -   crisp |\n"
       "|        | -   red   |\n+--------+-----------+\n",
       "Before.\n\nAfter.\n"},
      // A pipe table md4c leaves out itself, and the caption after it.
      {"| One | Two |\n|-----|:---:|\n| a   | b   |\n\nTable: The pipe table's caption\n", "Before.\n\nAfter.\n"},
      // Kept: a rule, a rule of spaced dashes, a heading underlined, two
      // rules with a paragraph between, a paragraph beginning with a colon.
      {"-----\n\nText between.\n\n-----\n", "Before.\n\nText between.\n\nAfter.\n"},
      {"- - -\nText under a rule.\n", "Before.\n\nText under a rule.\n\nAfter.\n"},
      {"A Heading\n---------\nIts text.\n", "Before.\n\nA Heading\n\nIts text.\n\nAfter.\n"},
      {"------- ------\n\nno table\n\n------- ------\n", "Before.\n\nno table\n\nAfter.\n"},
      {"Two lines of\nprose here\n------- ------\nand more\n",
       "Before.\n\nTwo lines of prose here\n\nand more\n\nAfter.\n"},
      {": not a caption, no table before it\n", "Before.\n\n: not a caption, no table before it\n\nAfter.\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(prose(c.markdown), c.prose) << c.markdown;
}

}  // namespace
}  // namespace kestrave::books
