#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "books/book.hpp"
#include "books/pdf_hyphenation.hpp"
#include "books/prose.hpp"
#include "fixture_books.hpp"

namespace kestrave::books {
namespace {

using testing::epub2_book;
using testing::epub3_book;
using testing::html_page;
using testing::markdown_text;
using testing::pdf_book;

// The parts as kvdisk contents lists them: level, title and words.
std::vector<std::string> listing(const Book& book) {
  // A part's count includes the parts nested in it. Chapter One of the EPUBs has 2 title words, 11
  // in its paragraph and 3 + 8 in the nested section, hence 24; the nested section is then listed
  // again with its own 11.
  std::vector<std::string> out;
  for (const Part& p : book.parts)
    out.push_back(std::to_string(p.level) + " " + p.title + " " + std::to_string(word_count(book, p.first, p.end)));
  return out;
}

using Lines = std::vector<std::string>;

// Both EPUBs: the chapters in reading order from the navigation document
// (EPUB 3) or the NCX (EPUB 2), the nested section inside its chapter; the
// note mark and the note, the image, its caption and the table left out.
TEST(EpubBook, ChaptersFromTheNavigationAndTheirText) {
  const std::string chapter_one =
      "Chapter One\n\nIt was a bright cold day, and the clocks were quiet.\n\nA Nested Section\n\n"
      "The nested section has words of its own.\n";
  // One set of expectations serves both formats, so the two fixtures must keep the same words. The
  // name added to the checks tells which book failed.
  for (const auto& [name, bytes] : {std::pair{"three.epub", epub3_book()}, std::pair{"two.epub", epub2_book()}}) {
    const Book book = read_book(name, bytes);
    EXPECT_EQ(book.format, Format::epub) << name;
    EXPECT_EQ(listing(book), (Lines{"1 Chapter One 24", "2 A Nested Section 11", "1 Chapter Two 8"})) << name;
    // The three choices below differ in kind: a number counted from 1, the beginning of a title
    // with its letter case ignored, and a full title.
    const Part& one = chosen_part(name, book, "1");
    EXPECT_EQ(text_of(book, one.first, one.end), chapter_one) << name;
    const Part& nested = chosen_part(name, book, "a nested");
    EXPECT_EQ(text_of(book, nested.first, nested.end), "A Nested Section\n\nThe nested section has words of its own.\n")
        << name;
    const Part& two = chosen_part(name, book, "Chapter Two");
    EXPECT_EQ(text_of(book, two.first, two.end), "Chapter Two\n\nThe second chapter ends the book.\n") << name;
  }
}

// A title page and the first chapter's document both open with the book's
// title: it is read once at the start, and the chapter's part begins at its
// own heading; the title later in the prose (a chapter of that name) stays.
TEST(EpubBook, TheTitleOfATitlePageAndTheFirstChapterIsReadOnce) {
  const auto page = [](const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
           "<head><title>The Quiet Harbour</title></head><body>" +
           body + "</body></html>";
  };
  const std::string words = "The boats came in with the tide and the gulls waited on the old stone wall for scraps.";
  const std::string epub = testing::zip_of({
      {"mimetype", "application/epub+zip"},
      {"META-INF/container.xml",
       "<?xml version=\"1.0\"?><container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
       "<rootfiles><rootfile full-path=\"content.opf\" media-type=\"application/oebps-package+xml\"/></rootfiles>"
       "</container>"},
      {"content.opf",
       "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
       "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>The  Quiet Harbour</dc:title></metadata>"
       "<manifest><item id=\"t\" href=\"title.xhtml\" media-type=\"application/xhtml+xml\"/>"
       "<item id=\"n\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>"
       "<item id=\"c1\" href=\"ch1.xhtml\" media-type=\"application/xhtml+xml\"/>"
       "<item id=\"c2\" href=\"ch2.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>"
       "<spine><itemref idref=\"t\"/><itemref idref=\"c1\"/><itemref idref=\"c2\"/></spine></package>"},
      {"nav.xhtml", page("<nav epub:type=\"toc\"><ol><li><a href=\"ch1.xhtml\">Chapter One</a></li>"
                         "<li><a href=\"ch2.xhtml\">The Quiet Harbour</a></li></ol></nav>")},
      {"title.xhtml", page("<h1>The Quiet Harbour</h1><p>Ann Author</p>")},
      {"ch1.xhtml", page("<h1>THE QUIET HARBOUR</h1><h2>Chapter One</h2><p>" + words + "</p>")},
      {"ch2.xhtml", page("<h1>The Quiet Harbour</h1><p>" + words + "</p>")},
  });
  const Book book = read_book("harbour.epub", epub);
  EXPECT_EQ(text_of(book, 0, 3), "The Quiet Harbour\n\nAnn Author\n\nChapter One\n");
  EXPECT_EQ(listing(book), (Lines{"1 Chapter One 20", "1 The Quiet Harbour 21"}));
  const Part& one = chosen_part("harbour.epub", book, "1");
  EXPECT_EQ(text_of(book, one.first, one.end), "Chapter One\n\n" + words + "\n");
  const Part& two = chosen_part("harbour.epub", book, "2");
  EXPECT_EQ(text_of(book, two.first, two.end), "The Quiet Harbour\n\n" + words + "\n");
}

// Running heads and the page numbers at the foot dropped, the hyphenated
// word joined, the paragraph that runs on to page 2 kept whole, the
// outline's entry the text lacks leaving the others in use.
TEST(PdfBook, OutlinePagesAndTheProse) {
  const Book book = read_book("book.pdf", pdf_book());
  EXPECT_EQ(book.format, Format::pdf);
  EXPECT_EQ(book.pages, 3);
  // 75 is 2 + 30 + 34 + 9, the title and three paragraphs, with the hyphenated word counted once.
  EXPECT_EQ(listing(book), (Lines{"1 Chapter One 75", "1 Chapter Two 12"}));
  const Part& one = chosen_part("book.pdf", book, "1");
  EXPECT_EQ(text_of(book, one.first, one.end),
            "Chapter One\n\n"
            "The first paragraph of the book tells of a quiet harbour where the boats came in with the tide and the "
            "gulls waited on the old stone wall for scraps.\n\n"
            "The second paragraph holds an extraordinary word broken at the end of its line, and it runs on past the "
            "foot of the page into the next one without a break in its sentence.\n\n"
            "A third paragraph stands alone on the second page.\n");
  // Pages count from 1 and both ends are included. The second paragraph ends on page 2 but belongs
  // to page 1, where it begins, so this text opens with the third.
  const Part pages = page_range("book.pdf", book, 2, 3);
  EXPECT_EQ(text_of(book, pages.first, pages.end),
            "A third paragraph stands alone on the second page.\n\nChapter Two\n\n"
            "The last chapter is short and ends the book here.\n");

  const Book plain = read_book("book.pdf", pdf_book(false));
  // Without an outline each page becomes a part. Page 1 has 2 + 30 + 34 = 66 words, including the
  // sentence's end printed on page 2, which keeps 9.
  EXPECT_EQ(listing(plain), (Lines{"1 page 1 66", "1 page 2 9", "1 page 3 12"}));
}

// A word broken with a hyphen at a line end: joined where the joined
// form is the word, kept where the hyphenated one is, as the book writes
// it elsewhere ("cooperative" is a word too), before a capital and between
// numbers; a line ending on a dash goes on without a blank.
TEST(PdfBook, WordsBrokenAtALineEnd) {
  const std::vector<std::pair<Lines, std::string>> cases = {
      {{"It was an extra-", "ordinary day."}, "It was an extraordinary day."},
      {{"Its vendor-", "supported parts."}, "Its vendor-supported parts."},
      {{"The co-", "operative met; a co-operative is odd."}, "The co-operative met; a co-operative is odd."},
      {{"The Wendle-", "Kirkby road."}, "The Wendle-Kirkby road."},
      {{"In 1920-", "1921 again."}, "In 1920-1921 again."},
      {{"The war of 1914\xE2\x80\x93", "1918 ended."},
       "The war of 1914\xE2\x80\x93"
       "1918 ended."},
      // Not a broken word: a paragraph of one line before an indented one.
      {{"  A line of its own.", "  The next paragraph begins", "here."},
       "A line of its own.\n\nThe next paragraph begins here."},
  };
  for (const auto& [lines, joined] : cases) {
    const Book book = read_book("lines.pdf", testing::pdf_of_lines(lines));
    EXPECT_EQ(text_of(book, 0, book.blocks.size()), joined + "\n") << lines.front();
  }
}

// The scripts, the navigation, the footer and a note known by its class
// left out.
// A note that runs on to the next page's foot, with no mark there, is left
// out there too; small type at the foot after a note that ended is not.
TEST(PdfBook, ANoteThatRunsOnToTheNextPage) {
  const Book book =
      read_book("notes.pdf", testing::pdf_of_page_lines({
                                 {"The first page tells of the", "harbour and its boats.",
                                  "_1 A note that runs on past", "_the foot of its page to"},
                                 {"The second page goes on.", "A third line stands here.", "_the next one, and ends."},
                                 {"The third page ends it.", "The last line of the book.", "_Printed in Wendle."},
                             }));
  EXPECT_EQ(text_of(book, 0, book.blocks.size()),
            "The first page tells of the harbour and its boats.\n\nThe second page goes on. A third line stands "
            "here.\n\nThe third page ends it. The last line of the book.\n\nPrinted in Wendle.\n");
}

// An outline's entry is looked for from the page it leads to: the same
// title set as a heading earlier in the book is not the entry's place.
TEST(PdfBook, AnOutlineEntryFromItsOwnPage) {
  const Book book = read_book("notes.pdf", testing::pdf_of_headed_pages({{"Chapter One", "The first chapter."},
                                                                         {"Notes", "The notes of chapter one."},
                                                                         {"Chapter Two", "The second chapter."},
                                                                         {"Notes", "The notes of chapter two."}},
                                                                        {{"Chapter One", 1}, {"Notes", 4}}));
  ASSERT_EQ(book.parts.size(), 2u);
  const Part& notes = book.parts[1];
  EXPECT_EQ(text_of(book, notes.first, notes.end), "Notes\n\nThe notes of chapter two.\n");
  EXPECT_EQ(book.blocks[notes.first].page, 4);
}

// The dictionary of the book's language: its own, its main country's, any
// of the language, none; American English for a book that names none.
TEST(PdfBook, TheDictionaryOfTheBooksLanguage) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kestrave-dictionaries";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (const char* name : {"en_GB", "en_US", "de_AT", "de_DE", "fr_CA", "it_IT"})
    for (const char* ending : {".aff", ".dic"}) std::ofstream(folder / (std::string(name) + ending)) << "\n";
  std::ofstream(folder / "pt_BR.aff") << "\n";  // no word list beside it
  const std::string in = folder.string() + "/";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"en-GB", "en_GB.aff"}, {"en_GB", "en_GB.aff"}, {"", "en_US.aff"}, {"de", "de_DE.aff"},
      {"de-CH", "de_DE.aff"}, {"fr", "fr_CA.aff"},    {"nl", ""},        {"pt-BR", ""},
  };
  for (const auto& [language, found] : cases)
    EXPECT_EQ(dictionary_for(language, folder.string()), found.empty() ? "" : in + found) << language;
  std::filesystem::remove_all(folder);
}

// A long book's pages are read in two halves at once: every page in its
// place, none lost or doubled where the halves meet.
TEST(PdfBook, ALongBookReadInTwoHalvesKeepsItsPagesInOrder) {
  const Book book = read_book("long.pdf", testing::pdf_of_pages(90));
  std::string want;
  for (int p = 1; p <= 90; ++p) want += (p > 1 ? "\n" : "") + ("Page " + std::to_string(p) + " begins here.\n");
  EXPECT_EQ(text_of(book, 0, book.blocks.size()), want);
  ASSERT_EQ(book.parts.size(), 90u);
  EXPECT_EQ(book.parts[45].title, "page 46");
}

TEST(HtmlBook, HeadingsAndProseWithoutScriptsOrNavigation) {
  const Book book = read_book("page.html", html_page());
  EXPECT_EQ(book.format, Format::html);
  // The level 1 part spans the level 2 one: 4 + 13 + 7 = 24. The lone ampersand is not counted as
  // a word, or the second part would have 8.
  EXPECT_EQ(listing(book), (Lines{"1 A Page of Prose 24", "2 Second Heading 7"}));
  EXPECT_EQ(text_of(book, 0, book.blocks.size()),
            "A Page of Prose\n\nThe first paragraph has a link in it and runs over two lines.\n\n"
            "Second Heading\n\nFish & chips, caf\xC3\xA9 au lait.\n");
}

// The footnote marks and the notes left out (the note of one word too,
// which md4c takes for a link definition, and its continuation line), a
// mark inside a code span kept as written.
TEST(MarkdownBook, HeadingsAndProseWithoutCodeTablesPicturesOrFootnotes) {
  const Book book = read_book("notes.txt", markdown_text());
  EXPECT_EQ(book.format, Format::markdown);
  // The 19 words are 2 + 6 + 7 + 4, where the literal [^2] counts as one; the first part adds its
  // own 15 to make 34.
  EXPECT_EQ(listing(book), (Lines{"1 Notes on Reading 34", "2 Second Part 19"}));
  const Part& second = chosen_part("notes.txt", book, "2");
  EXPECT_EQ(text_of(book, second.first, second.end),
            "Second Part\n\nA list item of its own.\n\nAnother item, with code and [^2] inline.\n\nText after a "
            "picture.\n");
  EXPECT_EQ(text_of(book, 0, 2),
            "Notes on Reading\n\nReading well takes practice and a good book, read slowly at first.\n");
}

// A YAML metadata block (pandoc's) is no prose: left out, its title
// names a book without headings; a "---" followed by an empty line is a
// rule and one never closed is text, both read as before.
TEST(MarkdownBook, TheMetadataBlockIsLeftOutAndNamesTheBook) {
  const std::string block =
      "---\ntitle: 'Genesis: the Beginning'\nauthor: Moses\nlang: en-GB\n...\n\nIn the beginning God created.\n";
  const Book book = read_book("genesis.md", block);
  EXPECT_EQ(book.title, "Genesis: the Beginning");
  EXPECT_EQ(listing(book), (Lines{"1 Genesis: the Beginning 5"}));
  EXPECT_EQ(text_of(book, 0, book.blocks.size()), "In the beginning God created.\n");

  const Book titled = read_book("genesis.md", "---\ntitle: \"Genesis\"\n---\n# One\n\nLight.\n");
  EXPECT_EQ(listing(titled), (Lines{"1 One 2"}));
  EXPECT_EQ(text_of(titled, 0, titled.blocks.size()), "One\n\nLight.\n");

  EXPECT_EQ(text_of(read_book("rule.md", "---\n\nAfter a rule.\n"), 0, 9), "After a rule.\n");
  const Book open = read_book("open.md", "---\ntitle: never closed\n");
  EXPECT_EQ(open.title, "");
  EXPECT_EQ(text_of(open, 0, 9), "title: never closed\n");
}

// A text that is part of a longer buffer: md4c must not read on into what
// follows it. With ")" after "[](6" it took a link that ends past the
// text, and the text after that link ran on for gigabytes; with "." after
// a last line of digits, an ordered list's mark.
TEST(MarkdownBook, ReadsNothingPastTheEndOfTheText) {
  const struct {
    std::string text;
    std::string after;
    std::string prose;
  } cases[] = {
      {"A link that is cut short: [](6", ") and `code` on past the text's end, far enough to leave the short string",
       "A link that is cut short: [](6\n"},
      {"`a` [`b`](x", ")`c` and on past the text's end, far enough to leave the short string", "a [b](x\n"},
      {"Some words\n\n12", ". `code` and on past the text's end, far enough to leave the short string",
       "Some words\n\n12\n"},
  };
  for (const auto& c : cases) {
    const std::string buffer = c.text + c.after;
    const Book book = read_markdown("cut.md", std::string_view(buffer).substr(0, c.text.size()));
    EXPECT_EQ(text_of(book, 0, book.blocks.size()), c.prose) << c.text;
  }
}

// The text in UTF-16, little or big end first, from one of Latin-1.
std::string utf16(std::string_view latin1, bool little_end, bool with_mark = true) {
  std::string out = with_mark ? (little_end ? "\xFF\xFE" : "\xFE\xFF") : "";
  for (const char c : latin1) {
    const char pair[2] = {c, '\0'};
    out += little_end ? std::string(pair, 2) : std::string{pair[1], pair[0]};
  }
  return out;
}

std::string text_or_refusal(const std::string& name, const std::string& bytes) {
  try {
    const Book book = read_book(name, bytes);
    return std::string(format_name(book.format)) + ": " + text_of(book, 0, book.blocks.size());
  } catch (const BookError& e) {
    return e.what();
  }
}

// What a book is written in: HTML by its byte order mark, its XML
// declaration or its meta charset, else UTF-8 when it is and Windows-1252
// when it is not; a text, a Markdown file or a document in UTF-8 whose
// bytes are not, refused where they stop being; an EPUB whose chapters are
// encrypted refused by name.
TEST(Books, WhatABookIsWrittenIn) {
  using testing::Encrypted;
  using testing::one_chapter_epub;
  const std::string page = "<html><body><p>Caf\xE9 au lait</p></body></html>";
  const std::string cafe = "HTML: Caf\xC3\xA9 au lait\n";
  const std::string chapter =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html><body><p>Caf\xC3\xA9.</p></body></html>";
  const struct {
    std::string name;
    std::string bytes;
    std::string result;
  } cases[] = {
      {"le.html", utf16(page, true), cafe},
      {"be.html", utf16(page, false), cafe},
      {"no-mark.html", utf16(page, true, false), cafe},
      {"cp1252.html",
       "<html><body><p>\x93"
       "Caf\xE9\x94 \x96 au lait</p></body></html>",
       "HTML: \xE2\x80\x9C"
       "Caf\xC3\xA9\xE2\x80\x9D \xE2\x80\x93 au lait\n"},
      {"latin1.html",
       "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\"></head>"
       "<body><p>\x93"
       "Caf\xE9\x94</p></body></html>",
       "HTML: \xE2\x80\x9C"
       "Caf\xC3\xA9\xE2\x80\x9D\n"},
      {"euro.xhtml", "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<html><body><p>5 \xA4</p></body></html>",
       "HTML: 5 \xE2\x82\xAC\n"},
      {"utf8.html", "<html><body><p>Caf\xC3\xA9 au lait</p></body></html>", cafe},
      {"says-utf8.html", "<html><head><meta charset=\"utf-8\"></head><body>\n<p>Caf\xE9</p></body></html>",
       "says-utf8.html:2:7: this is not UTF-8 text"},
      {"marked.html", "\xEF\xBB\xBF<html><body><p>Caf\xE9</p></body></html>",
       "marked.html:1:19: this is not UTF-8 text"},
      {"odd.html", "<html><head><meta charset=\"x-unknown\"></head><body><p>Words.</p></body></html>",
       "odd.html: written in \"x-unknown\", an encoding kvdisk does not read"},
      {"story.txt", "One line.\nCaf\xE9 au lait.\n", "story.txt:2:4: this is not UTF-8 text"},
      {"story16.txt", utf16("Once upon a time.", true), "story16.txt:1:1: this is not UTF-8 text"},
      {"notes.md", "# Notes\n\nA *caf\xC3\xA9* and a \xC3(\n", "notes.md:3:16: this is not UTF-8 text"},
      {"clear.epub", one_chapter_epub(chapter), "EPUB: Caf\xC3\xA9.\n"},
      {"fonts.epub", one_chapter_epub(chapter, Encrypted::font), "EPUB: Caf\xC3\xA9.\n"},
      {"drm.epub", one_chapter_epub("\x8f\x03\xd1 ciphertext \x01\xfe", Encrypted::chapter),
       "drm.epub: its chapters are encrypted (DRM); only a book without DRM can be read"},
      {"bad.epub", one_chapter_epub("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<p>\xFF</p>"),
       "bad.epub, OEBPS/ch1.xhtml:2:4: this is not UTF-8 text"},
  };
  for (const auto& c : cases) EXPECT_EQ(text_or_refusal(c.name, c.bytes), c.result) << c.name;
}

// A doctype's internal subset is no prose, and its entities stay
// unexpanded.
TEST(HtmlBook, TheDoctypesInternalSubsetIsNoProse) {
  const std::string laughs =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE html [\n  <!ENTITY lol \"lol\">\n"
      "  <!ENTITY lol1 \"&lol;&lol;&lol;&lol;\">\n  <!-- a ] in a comment -->\n  <!ENTITY end \"]>\">\n]>\n"
      "<html><body><h1>Title</h1><p>Words &lol1; here.</p></body></html>";
  EXPECT_EQ(text_or_refusal("laughs.html", laughs), "HTML: Title\n\nWords &lol1; here.\n");
  EXPECT_EQ(text_or_refusal("plain.html", "<!DOCTYPE html>\n<html><body><p>Words.</p></body></html>"),
            "HTML: Words.\n");
}

// A title block at the start of an HTML book (the head's title and an
// author, pandoc's header) is no prose, and the head's title names the
// book; the title alone, or a title block further on, is prose.
TEST(HtmlBook, ATitleBlockAtTheStartIsLeftOut) {
  const auto text = [](const std::string& head, const std::string& body) {
    const Book book = read_book("page.html", "<html><head>" + head + "</head><body>" + body + "</body></html>");
    return book.title + "|" + text_of(book, 0, book.blocks.size());
  };
  const std::string head = "<title>The  Ferry</title><meta name=\"author\" content=\"Ada Quennell\">";
  EXPECT_EQ(text(head,
                 "<header><h1 class=\"title\">The Ferry</h1><p class=\"author\">Ada Quennell</p></header>"
                 "<h1>One</h1><p>Words.</p>"),
            "The Ferry|One\n\nWords.\n");
  EXPECT_EQ(text(head, "<p>the ferry</p><p>by Ada Quennell</p><p>Words.</p>"), "The Ferry|Words.\n");
  EXPECT_EQ(text("<title>One</title>", "<h1>One</h1><p>Words.</p>"), "One|One\n\nWords.\n");
  EXPECT_EQ(text(head, "<p>Words.</p><h1>The Ferry</h1><p>Ada Quennell</p>"),
            "The Ferry|Words.\n\nThe Ferry\n\nAda Quennell\n");
  EXPECT_EQ(text(head, "<h1>The Ferry</h1><p>Ada Quennell</p>"), "The Ferry|The Ferry\n\nAda Quennell\n");
}

// Code set in a monospaced font by a class of the page's style sheet is
// left out; a page set in such a font all through (a screenplay in
// Courier) is prose, its heading in another font or not.
TEST(HtmlBook, TextInAMonospacedFontIsCodeUnlessItIsThePagesText) {
  const auto text = [](const std::string& body) {
    const Book book = read_book("page.html",
                                "<html><head><style>.t { font-family: 'Courier Prime', monospace }"
                                "</style></head><body>" +
                                    body + "</body></html>");
    return text_of(book, 0, book.blocks.size());
  };
  EXPECT_EQ(text("<p>Type the command below and wait for the ferry.</p><p class=\"t\">ring --once</p>"),
            "Type the command below and wait for the ferry.\n");
  EXPECT_EQ(text("<h1>Scene One</h1><p class=\"t\">EXT. THE EAST LANDING - DAWN</p>"
                 "<p class=\"t\">The ferryman rings the bell once.</p>"),
            "Scene One\n\nEXT. THE EAST LANDING - DAWN\n\nThe ferryman rings the bell once.\n");
}

// An EPUB 3 of the documents in spine order, with the package's metadata,
// a navigation document of the given list and a style sheet of its own.
std::string small_epub(const std::string& metadata, const std::string& nav_list,
                       const std::vector<std::pair<std::string, std::string>>& documents) {
  const auto page = [](const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
           "xmlns:epub=\"http://www.idpf.org/2007/ops\"><head><style>.t { font-family: Courier }</style></head><body>" +
           body + "</body></html>";
  };
  std::string manifest = "<item id=\"n\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>";
  std::string spine;
  std::vector<std::pair<std::string, std::string>> members = {
      {"mimetype", "application/epub+zip"},
      {"META-INF/container.xml",
       "<?xml version=\"1.0\"?><container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
       "<rootfiles><rootfile full-path=\"content.opf\" media-type=\"application/oebps-package+xml\"/></rootfiles>"
       "</container>"},
      {"nav.xhtml", page("<nav epub:type=\"toc\"><ol>" + nav_list + "</ol></nav>")},
  };
  for (std::size_t i = 0; i < documents.size(); ++i) {
    const std::string id = "d" + std::to_string(i);
    manifest += "<item id=\"" + id + "\" href=\"" + documents[i].first + "\" media-type=\"application/xhtml+xml\"/>";
    spine += "<itemref idref=\"" + id + "\"/>";
    members.push_back({documents[i].first, page(documents[i].second)});
  }
  members.push_back({"content.opf",
                     "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
                     "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">" +
                         metadata + "</metadata><manifest>" + manifest + "</manifest><spine>" + spine +
                         "</spine></package>"});
  return testing::zip_of(members);
}

// An EPUB chapter in a typewriter's font read whole, its contents entries
// found at their anchors as read the second time.
TEST(EpubBook, AChapterInATypewritersFontKeepsItsAnchors) {
  const std::string epub = small_epub("",
                                      "<li><a href=\"play.xhtml\">Scene One</a></li>"
                                      "<li><a href=\"play.xhtml#two\">Scene Two</a></li>",
                                      {{"play.xhtml",
                                        "<p class=\"t\">The ferryman rings the bell once.</p><h2 id=\"two\">Scene "
                                        "Two</h2><p class=\"t\">The ferry crosses in the fog.</p>"}});
  const Book book = read_book("play.epub", epub);
  EXPECT_EQ(listing(book), (Lines{"1 Scene One 6", "1 Scene Two 8"}));
  const Part& two = chosen_part("play.epub", book, "2");
  EXPECT_EQ(text_of(book, two.first, two.end), "Scene Two\n\nThe ferry crosses in the fog.\n");
}

// A title page is no prose: a first document that only restates the
// metadata (the title, the author, the publisher, the rights), or one
// marked as the title page; its contents entry is no part. A first
// document that says more, or one that is all the book, is prose.
TEST(EpubBook, TheTitlePageIsLeftOut) {
  const std::string metadata =
      "<dc:title>The Ferry</dc:title><dc:creator>Ada Quennell</dc:creator><dc:publisher>Reach Press</dc:publisher>"
      "<dc:rights>\u00a9 2020 Ada Quennell</dc:rights><dc:date>2020-05-01</dc:date>";
  const std::string nav = "<li><a href=\"title.xhtml\">Title Page</a></li><li><a href=\"one.xhtml\">One</a></li>";
  const auto text = [&](const std::string& title_page) {
    const Book book =
        read_book("ferry.epub",
                  small_epub(metadata, nav, {{"title.xhtml", title_page}, {"one.xhtml", "<h1>One</h1><p>Words.</p>"}}));
    std::string parts;
    for (const Part& p : book.parts) parts += p.title + "; ";
    return parts + text_of(book, 0, book.blocks.size());
  };
  EXPECT_EQ(text("<h1>THE FERRY</h1><p>by Ada  Quennell</p><p>Reach Press</p><p>\u00a9 2020 Ada Quennell</p>"),
            "One; One\n\nWords.\n");
  EXPECT_EQ(text("<section epub:type=\"titlepage\"><h1>The Ferry</h1><p>A Year on the River</p><p>1 May 2020</p>"
                 "</section>"),
            "One; One\n\nWords.\n");
  EXPECT_EQ(text("<h1>The Ferry</h1><p>For my mother.</p>"),
            "Title Page; One; The Ferry\n\nFor my mother.\n\nOne\n\nWords.\n");
  const Book alone = read_book("alone.epub", small_epub(metadata, "", {{"title.xhtml", "<h1>The Ferry</h1>"}}));
  EXPECT_EQ(text_of(alone, 0, alone.blocks.size()), "The Ferry\n");
}

TEST(Books, RecognisedFromTheirContent) {
  EXPECT_EQ(recognise("book.txt", epub3_book()), Format::epub);
  EXPECT_EQ(recognise("book", pdf_book()), Format::pdf);
  EXPECT_EQ(recognise("page.txt", "\xEF\xBB\xBF  <!doctype HTML><p>x</p>"), Format::html);
  EXPECT_EQ(recognise("page", "<?xml version=\"1.0\"?>\n<html><body>x</body></html>"), Format::html);
  EXPECT_EQ(recognise("notes", markdown_text()), Format::markdown);
  // Nothing in these words marks them as Markdown, so the ending of the name decides; similar
  // prose under .txt is plain.
  EXPECT_EQ(recognise("notes.md", "Just words."), Format::markdown);
  EXPECT_EQ(recognise("story.txt", "Once upon a time.\n\nThe end.\n"), Format::plain);
}

TEST(Books, PartsChosenByNumberOrTitleAndWhatIsRefused) {
  const Book book = read_book("three.epub", epub3_book());
  const auto refused = [&](const std::string& choice) {
    try {
      chosen_part("three.epub", book, choice);
    } catch (const BookError& e) {
      return std::string(e.what());
    }
    return std::string("taken");
  };
  EXPECT_EQ(refused("4"), "three.epub, chapter 4: no such part (the book has 1 to 3)");
  EXPECT_EQ(refused("0"), "three.epub, chapter 0: no such part (the book has 1 to 3)");
  // "Chapter" begins both Chapter One and Chapter Two, and such a choice is refused rather than
  // given to the first match.
  EXPECT_EQ(refused("Chapter"),
            "three.epub, chapter \"Chapter\": begins several titles; give the part's number (kvdisk contents lists "
            "them)");
  EXPECT_EQ(refused("Epilogue"),
            "three.epub, chapter \"Epilogue\": no part has that title (kvdisk contents lists them)");
  try {
    page_range("three.epub", book, 1, 2);
    // Reached only when nothing was thrown; without it an accepted range would pass unnoticed.
    ADD_FAILURE();
  } catch (const BookError& e) {
    EXPECT_STREQ(e.what(), "three.epub, pages 1-2: pages are taken from a PDF only; use --chapter");
  }
  const Book pdf = read_book("book.pdf", pdf_book());
  try {
    page_range("book.pdf", pdf, 2, 4);
    ADD_FAILURE();
  } catch (const BookError& e) {
    EXPECT_STREQ(e.what(), "book.pdf, pages 2-4: no such pages (the book has pages 1 to 3)");
  }
}

// Returns "read" when the bytes are accepted, so an unexpected success shows up as a mismatch. An
// exception of another type is not caught and fails the test.
std::string refusal(const std::string& name, const std::string& bytes) {
  try {
    read_book(name, bytes);
  } catch (const BookError& e) {
    return e.what();
  }
  return "read";
}

// Untrusted files: a member that unpacks to far more than it packs, nesting
// without end, a damaged archive, a PDF with no text.
TEST(Books, WhatAFileCannotMakeThemDo) {
  // 17u << 20 is 17,825,792 spaces, just over the 16 MB limit once unpacked, yet they pack to less
  // than 100,000 bytes.
  const std::string bomb =
      testing::zip_of({{"mimetype", "application/epub+zip"}, {"META-INF/container.xml", std::string(17u << 20, ' ')}});
  EXPECT_LT(bomb.size(), 100'000u);
  EXPECT_EQ(refusal("bomb.epub", bomb), "bomb.epub, META-INF/container.xml: unpacks to more than 16 MB");

  // Fully expanded, &b; is only eight times "ha", 16 characters: the declaration itself is
  // refused, not the size it grows to.
  const std::string laughs =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE container [<!ENTITY a \"ha\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n"
      "<container><rootfiles><rootfile full-path=\"&b;\"/></rootfiles></container>\n";
  EXPECT_EQ(refusal("laughs.epub",
                    testing::zip_of({{"mimetype", "application/epub+zip"}, {"META-INF/container.xml", laughs}})),
            "laughs.epub, META-INF/container.xml: declares entities of its own; not taken");

  std::string deep = "<html><body>";
  for (int i = 0; i < 5000; ++i) deep += "<div>";
  deep += "words</body></html>";
  EXPECT_EQ(refusal("deep.html", deep), "deep.html: elements nested deeper than 200");

  // The first 300 bytes lack the directory that a ZIP archive keeps at its end. Only the first 40
  // characters of the message are compared.
  EXPECT_EQ(refusal("cut.epub", epub3_book().substr(0, 300)).substr(0, 40), "cut.epub: not a ZIP archive libzip can r");
  EXPECT_EQ(refusal("other.zip", testing::zip_of({{"a.txt", "words"}})),
            "other.zip: a ZIP archive with no META-INF/container.xml, so no EPUB");
  EXPECT_EQ(refusal("bad.pdf", "%PDF-1.4\nnothing else"), "bad.pdf: not a PDF poppler can read");
  // Five bytes over the limit. The message is about size, not about an unreadable PDF, so the size
  // has to be checked first.
  EXPECT_EQ(refusal("huge.pdf", "%PDF-" + std::string(max_book_bytes, ' ')),
            "huge.pdf: larger than 64 MB, too large for a book");
  EXPECT_EQ(refusal("empty.html", "<html><body><script>x</script></body></html>"), "empty.html: holds no text to read");
}

}  // namespace
}  // namespace kestrave::books
