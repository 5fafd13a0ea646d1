// The PDF books made the way real books are made (pdflatex and groff, by
// pdf_fixtures/make_pdfs.py from harbour.txt), read as a careful reader
// takes them and compared word for word with the source they were made
// from: running heads, page numbers, footnotes and their marks, the
// table, the caption and the code left out, the broken words whole.
#include <gtest/gtest.h>
#include <poppler.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "books/book.hpp"
#include "books/pdf_outline.hpp"
#include "word_differences.hpp"

namespace kestrave::books {
namespace {

using Words = std::vector<std::string>;

std::string file_text(const std::string& name) {
  std::ifstream in(std::string(KESTRAVE_PDF_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A word as the comparison sees it: typographic apostrophes as typed.
std::string plain_quotes(std::string word) {
  const std::string curly = "\xE2\x80\x99";
  for (std::size_t at; (at = word.find(curly)) != std::string::npos;) word.replace(at, curly.size(), "'");
  return word;
}

Words words_of(const std::string& text) {
  Words out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(plain_quotes(w));
  return out;
}

// The source's prose as its books print it: "Chapter N" and the title for
// a chapter, the sections' titles, the paragraphs without their notes;
// the header, tables, captions, figures and code are not prose.
Words source_prose() {
  std::istringstream in(file_text("harbour.txt"));
  std::string text;
  bool header = true;
  int chapter = 0;
  for (std::string line; std::getline(in, line);) {
    if (header) {
      header = !line.empty();
      continue;
    }
    if (line.empty() || line.starts_with("    ") || line.starts_with("|") || line.starts_with("caption: ") ||
        line == "[figure]")
      continue;
    if (line.starts_with("# ")) line = "Chapter " + std::to_string(++chapter) + " " + line.substr(2);
    else if (line.starts_with("## ")) line = line.substr(3);
    for (std::size_t at; (at = line.find("[^")) != std::string::npos;) line.erase(at, line.find(']', at) + 1 - at);
    text += line + "\n";
  }
  return words_of(text);
}

class PdfFixture : public ::testing::TestWithParam<const char*> {};

TEST_P(PdfFixture, ProseWordForWordAsTheSourceHasIt) {
  const std::string name = GetParam();
  const Book book = read_book(name, file_text(name));
  const Words want = source_prose();
  const Words got = words_of(text_of(book, 0, book.blocks.size()));
  std::string shown;
  const std::size_t wrong = testing::word_differences(want, got, shown);
  EXPECT_LE(wrong * 1000, 2 * want.size()) << wrong << " of " << want.size() << " words wrong:" << shown;
}

// The outline's entries as the parts, each at its heading: the chapters'
// titles wrapped over two lines and set below their "Chapter N" label, the
// sections inside them.
TEST_P(PdfFixture, OutlineEntriesAtTheirHeadings) {
  const std::string name = GetParam();
  const Book book = read_book(name, file_text(name));
  std::vector<std::string> parts;
  for (const Part& p : book.parts) {
    const std::string text = text_of(book, p.first, p.end);
    parts.push_back(std::to_string(p.level) + " " + p.title + " | " + text.substr(0, text.find('\n', 12)));
  }
  EXPECT_EQ(parts, (std::vector<std::string>{
                       "1 The Town and Its Water | Chapter 1\n\nThe Town and Its Water",
                       "2 The Quay in the Morning | The Quay in the Morning",
                       "1 The Lighthouse Keepers | Chapter 2\n\nThe Lighthouse Keepers",
                       "2 Clockwork and Paraffin | Clockwork and Paraffin",
                       "2 The Last Keeper | The Last Keeper",
                       "1 Boats and Their Builders | Chapter 3\n\nBoats and Their Builders",
                       "2 Wood and Weather | Wood and Weather",
                       "2 Engines and Sails | Engines and Sails",
                       "1 The Island Ferry | Chapter 4\n\nThe Island Ferry",
                       "2 The Timetable | The Timetable",
                       "2 Visitors and Newcomers | Visitors and Newcomers",
                   }));
}

// The pages the outline's entries lead to, pdflatex's named destinations
// looked up: where each entry's title is looked for first.
TEST(PdfFixtureOutline, EntriesLeadToTheirPages) {
  const std::string bytes = file_text("harbour-tex.pdf");
  GBytes* data = g_bytes_new_static(bytes.data(), bytes.size());
  PopplerDocument* doc = poppler_document_new_from_bytes(data, nullptr, nullptr);
  ASSERT_NE(doc, nullptr);
  std::vector<int> pages;
  for (const OutlineEntry& entry : outline_of(doc)) pages.push_back(entry.page);
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 5, 6, 7, 9, 9, 10, 13, 13, 14}));
  g_object_unref(doc);
  g_bytes_unref(data);
}

INSTANTIATE_TEST_SUITE_P(Books, PdfFixture, ::testing::Values("harbour-tex.pdf", "harbour-groff.pdf"),
                         [](const ::testing::TestParamInfo<const char*>& fixture) {
                           const std::string name = fixture.param;
                           return name.substr(8, name.find('.') - 8);
                         });

}  // namespace
}  // namespace kestrave::books
