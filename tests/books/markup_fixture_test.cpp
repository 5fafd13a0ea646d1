// The EPUB, HTML and Markdown books made the way real books are made (by
// markup_fixtures/make_books.sh: pandoc, and LibreOffice from pandoc's ODT
// and from a Writer document of its own), read and compared word for word
// with the prose of the source they were made from: the title pages, the
// notes with their marks, the pictures with their captions, the code and
// the tables left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "books/book.hpp"
#include "disks/plain_text.hpp"
#include "readings/word_count.hpp"
#include "word_differences.hpp"

namespace kestrave::books {
namespace {

using Words = std::vector<std::string>;
using Lines = std::vector<std::string>;

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(KESTRAVE_MARKUP_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  if (out.str().empty()) ADD_FAILURE() << "no fixture " << name;
  return out.str();
}

// The words as the trainer shows and counts them: in the PC's characters
// (a quote curly or straight the same), a token without a letter or a
// digit (a dash) no word.
Words trainer_words(const std::string& utf8) {
  readings_disk::Replacements replaced;
  std::istringstream in(readings_disk::pc_text("", utf8, replaced));
  Words out;
  for (std::string word; in >> word;)
    if (is_counted_word(word)) out.push_back(word);
  return out;
}

// The parts' levels and titles, each part found where its heading stands.
std::vector<std::string> part_titles(const Book& book) {
  std::vector<std::string> out;
  for (const Part& p : book.parts) {
    const bool at_heading = p.first < book.blocks.size() && book.blocks[p.first].text == p.title;
    out.push_back(std::to_string(p.level) + " " + p.title + (at_heading ? "" : " (not at its heading)"));
  }
  return out;
}

// Each book of ferry.md against the source's prose (pandoc's own
// Markdown with its tables of dashes and its quotes and dashes as typed):
// at most 2 words in 1000 missing or extra (none, as made), and the
// chapters as the source has them, no title page among them.
TEST(MarkupFixtures, EachBookOfTheSourceReadsAsItsProse) {
  const Words source = trainer_words(fixture("ferry-prose.txt"));
  ASSERT_GT(source.size(), 1000u);
  const Lines chapters_and_sections = {
      "1 Spring Crossings",      "2 The Morning Bell",    "1 The Summer Trade",
      "2 Rules of the Crossing", "1 Winter on the River", "2 The Ledger at Year\u2019s End",
  };
  // Pandoc's own Markdown writes the typographic apostrophe as typed.
  const Lines pandoc_markdown_parts = {
      "1 Spring Crossings",      "2 The Morning Bell",    "1 The Summer Trade",
      "2 Rules of the Crossing", "1 Winter on the River", "2 The Ledger at Year's End",
  };
  const Lines chapters = {"1 Spring Crossings", "1 The Summer Trade", "1 Winter on the River"};
  const struct {
    const char* name;
    Format format;
    const Lines& parts;
  } books[] = {
      {"ferry.epub", Format::epub, chapters_and_sections},
      {"ferry.html", Format::html, chapters_and_sections},
      {"ferry.md", Format::markdown, chapters_and_sections},
      {"ferry-gfm.md", Format::markdown, chapters_and_sections},
      {"ferry-pandoc.md", Format::markdown, pandoc_markdown_parts},
      {"ferry-libreoffice.epub", Format::epub, chapters},
  };
  for (const auto& b : books) {
    const Book book = read_book(b.name, fixture(b.name));
    EXPECT_EQ(book.format, b.format) << b.name;
    EXPECT_EQ(part_titles(book), b.parts) << b.name;
    std::string shown;
    const std::size_t count =
        testing::word_differences(source, trainer_words(text_of(book, 0, book.blocks.size())), shown);
    EXPECT_LE(count * 1000, 2 * source.size()) << b.name << ": " << count << " words differ:" << shown;
  }
}

// LibreOffice's own document: its title page (the title and the author)
// left out, the picture frames with their captions, the Preformatted
// Text, the table and the notes; a word set in a monospaced font inside
// a sentence and a heading in bold italics under a picture kept.
TEST(MarkupFixtures, LibreOfficeWritesCodeAndCaptionsByStyleAlone) {
  const Book book = read_book("writer.epub", fixture("writer.epub"));
  EXPECT_EQ(book.title, "The Lock Keeper");
  EXPECT_EQ(part_titles(book), (Lines{"1 The Upper Gate", "1 The Lower Gate"}));
  EXPECT_EQ(text_of(book, 0, book.blocks.size()),
            "The Upper Gate\n\n"
            "The lock at Hurley Weir lifts the boats a metre and a half, and the keeper works its gates by hand. "
            "\u201cSlowly,\u201d she tells the crews, \u201cthe river has all day.\u201d Her cottage has a caf\u00e9 "
            "table by the door and a bell that nobody rings twice.\n\n"
            "Boats wait above the gate in a patient line, their ropes coiled on the roofs.\n\n"
            "She writes each passage in a log, with the time and the name of the boat, and she knows most of the "
            "names by heart.\n\n"
            "The Evening Log\n\n"
            "At dusk the keeper closes the log and walks the towpath once to the weir and back \u2014 a mile there, a "
            "mile home.\n\n"
            "The Lower Gate\n\n"
            "Below the lock the water is quick and shallow. Boats leave the chamber carefully, and the keeper watches "
            "them until the bend.\n\n"
            "Canoeists carry round the lock on a path of their own, and she waves to them all the same.\n");
}

}  // namespace
}  // namespace kestrave::books
