/*
 * Builds small books in memory for tests and hands each back as a string of its bytes: EPUB
 * archives, PDFs, an HTML page and a Markdown text. The EPUBs are lists of named members packed by
 * one zip helper, and share a container file, a page wrapper and a last chapter. The PDFs are
 * drawn by callbacks that one helper runs on a cairo surface; a callback draws lines at fixed
 * places and ends each page itself with cairo_show_page. The text holds what a reader of books has
 * to tell apart, such as notes, contents, running heads and broken words, so a change of wording
 * or position changes what a test can see.
 */
#include "fixture_books.hpp"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace kestrave::testing {

// Packs the members in the order given and returns the archive's bytes. libzip writes to a path
// here, so the archive passes through a temporary file that is read back and then removed. A
// failure of the file or the archive throws std::runtime_error.
std::string zip_of(const std::vector<std::pair<std::string, std::string>>& members) {
  // mkstemp writes the name it chose over the six X's, so this must be a writable array and not a
  // pointer to a literal.
  char path[] = "/tmp/kestrave-book-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) throw std::runtime_error("no temporary file");
  // Only the name is needed from here on, as libzip opens the path itself.
  close(fd);
  int error = 0;
  // The file already exists and is empty; ZIP_TRUNCATE has libzip start a new archive without
  // reading what is there.
  zip_t* archive = zip_open(path, ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error("zip_open failed");
  for (const auto& [name, bytes] : members) {
    // The last argument, 0, leaves the bytes owned by the caller. libzip reads them only when the
    // archive is closed, so members must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error("zip_file_add failed");
    // The EPUB container format wants mimetype stored without compression, and as the first
    // member. The first is done here by name; the second is up to the caller, who must list it
    // first.
    if (name == "mimetype") zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  }
  // The members are compressed and written at this point, so the file can't be read back any
  // earlier.
  if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  unlink(path);
  return out.str();
}

namespace {

// Points a reader at OEBPS/content.opf, so each book that uses this must put its package document
// at that very path.
const std::string container =
    "<?xml version=\"1.0\"?>\n"
    "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
    "  <rootfiles><rootfile full-path=\"OEBPS/content.opf\" "
    "media-type=\"application/oebps-package+xml\"/></rootfiles>\n"
    "</container>\n";

// Wraps a body in a whole XHTML document. The body goes in as it stands, so it must already be
// well formed and escaped. The epub prefix is declared on the root, which lets a body use
// epub:type.
std::string xhtml(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">\n"
         "<head><title>A Test Book</title><link rel=\"stylesheet\" href=\"style.css\"/></head>\n<body>\n" +
         body + "\n</body>\n</html>\n";
}

// Shared by both two-chapter books. The line break inside the paragraph is plain white space, so
// the sentence should read on as "chapter ends".
const std::string chapter_two = xhtml("<h1>Chapter Two</h1>\n<p>The second chapter\nends the book.</p>");

}  // namespace

std::string epub3_book() {
  // Each href is relative to the folder of the package document: text/ch1.xhtml is the member
  // OEBPS/text/ch1.xhtml. The nav document is in the manifest but not in the spine, so the reading
  // order is c1, then c2.
  const std::string opf =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"id\">\n"
      "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>A Test Book</dc:title></metadata>\n"
      "<manifest>\n"
      "  <item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>\n"
      "  <item id=\"c1\" href=\"text/ch1.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
      "  <item id=\"c2\" href=\"text/ch2.xhtml\" media-type=\"application/xhtml+xml\"/>\n"
      "  <item id=\"pic\" href=\"images/sea.png\" media-type=\"image/png\"/>\n"
      "</manifest>\n"
      "<spine><itemref idref=\"c1\"/><itemref idref=\"c2\"/></spine>\n"
      "</package>\n";
  // The nested entry leads into the middle of chapter one by the fragment "deeper", which must
  // match the section's id there.
  const std::string nav = xhtml(
      "<nav epub:type=\"toc\"><h1>Contents</h1><ol>\n"
      "  <li><a href=\"text/ch1.xhtml\">Chapter One</a>\n"
      "    <ol><li><a href=\"text/ch1.xhtml#deeper\">A Nested Section</a></li></ol></li>\n"
      "  <li><a href=\"text/ch2.xhtml\">Chapter Two</a></li>\n"
      "</ol></nav>");
  // The note is tied to its reference by epub:type and the id n1, and lies inside the chapter's
  // own section, so its place alone doesn't set it apart. The caption repeats the picture's alt
  // text word for word, and the first paragraph breaks over a line with indentation in it.
  const std::string ch1 = xhtml(
      "<section epub:type=\"chapter\">\n"
      "<h1>Chapter One</h1>\n"
      "<p>It was a bright cold day<a epub:type=\"noteref\" href=\"#n1\">1</a>, and the\n"
      "   clocks were <em>quiet</em>.</p>\n"
      "<figure><img src=\"../images/sea.png\" alt=\"The sea at dawn\"/><figcaption>The sea at "
      "dawn</figcaption></figure>\n"
      "<table><tr><td>Cell one</td><td>Cell two</td></tr></table>\n"
      "<section id=\"deeper\"><h2>A Nested Section</h2>\n"
      "<p>The nested section has words of its own.</p></section>\n"
      "<aside epub:type=\"footnote\" id=\"n1\"><p>1. The footnote that stays out.</p></aside>\n"
      "</section>");
  // The picture is only the eight bytes of the PNG signature, with no image behind them; the
  // length is given because these are bytes and not text.
  return zip_of({{"mimetype", "application/epub+zip"},
                 {"META-INF/container.xml", container},
                 {"OEBPS/content.opf", opf},
                 {"OEBPS/nav.xhtml", nav},
                 {"OEBPS/text/ch1.xhtml", ch1},
                 {"OEBPS/text/ch2.xhtml", chapter_two},
                 {"OEBPS/images/sea.png", std::string("\x89PNG\r\n\x1a\n", 8)}});
}

// The chapter is packed as given, without the page wrapper, so the caller passes a whole document.
// Whatever encrypted says, its bytes stay plain: the choice only changes what
// META-INF/encryption.xml declares.
std::string one_chapter_epub(const std::string& chapter, Encrypted encrypted) {
  const std::string opf =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">\n"
      "<manifest><item id=\"c1\" href=\"ch1.xhtml\" media-type=\"application/xhtml+xml\"/></manifest>\n"
      "<spine><itemref idref=\"c1\"/></spine>\n"
      "</package>\n";
  // Declares the chapter itself as encrypted with AES. The URI counts from the root of the
  // archive, unlike the manifest's href, which is just ch1.xhtml.
  const std::string chapter_data =
      "<enc:EncryptedData><enc:EncryptionMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#aes128-cbc\"/>\n"
      "  <enc:CipherData><enc:CipherReference URI=\"OEBPS/ch1.xhtml\"/></enc:CipherData></enc:EncryptedData>\n";
  // The entry for a font is there whenever this member is packed; the chapter's entry joins it
  // only for Encrypted::chapter. A reader therefore can't take the mere presence of the file to
  // mean that the text is locked.
  const std::string encryption =
      "<?xml version=\"1.0\"?>\n"
      "<encryption xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"\n"
      "  xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\">\n"
      "<enc:EncryptedData><enc:EncryptionMethod Algorithm=\"http://www.idpf.org/2008/embedding\"/>\n"
      "  <enc:CipherData><enc:CipherReference URI=\"OEBPS/fonts/serif.otf\"/></enc:CipherData></enc:EncryptedData>\n" +
      (encrypted == Encrypted::chapter ? chapter_data : "") + "</encryption>\n";
  std::vector<std::pair<std::string, std::string>> members = {{"mimetype", "application/epub+zip"},
                                                              {"META-INF/container.xml", container}};
  // For Encrypted::nothing the member is left out altogether, not packed with an empty list.
  if (encrypted != Encrypted::nothing) members.emplace_back("META-INF/encryption.xml", encryption);
  members.emplace_back("OEBPS/content.opf", opf);
  members.emplace_back("OEBPS/ch1.xhtml", chapter);
  return zip_of(members);
}

// Tells nearly the same story as the EPUB 3 book, but with the older means: an NCX for the
// contents, and notes known only by links and classes, without epub:type.
std::string epub2_book() {
  const std::string opf =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">\n"
      "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>A Test Book</dc:title></metadata>\n"
      "<manifest>\n"
      "  <item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>\n"
      "  <item id=\"c1\" href=\"ch1.html\" media-type=\"application/xhtml+xml\"/>\n"
      "  <item id=\"c2\" href=\"ch2.html\" media-type=\"application/xhtml+xml\"/>\n"
      "</manifest>\n"
      "<spine toc=\"ncx\"><itemref idref=\"c1\"/><itemref idref=\"c2\"/></spine>\n"
      "</package>\n";
  // The same tree as the EPUB 3 contents: two chapters, with the nested section under the first.
  // The spine finds this file by its manifest id, ncx.
  const std::string ncx =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<!DOCTYPE ncx PUBLIC \"-//NISO//DTD ncx 2005-1//EN\" \"http://www.daisy.org/z3986/2005/ncx-2005-1.dtd\">\n"
      "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">\n"
      "<navMap>\n"
      "  <navPoint id=\"p1\" playOrder=\"1\"><navLabel><text>Chapter One</text></navLabel><content src=\"ch1.html\"/>\n"
      "    <navPoint id=\"p2\" playOrder=\"2\"><navLabel><text>A Nested Section</text></navLabel>"
      "<content src=\"ch1.html#deeper\"/></navPoint>\n"
      "  </navPoint>\n"
      "  <navPoint id=\"p3\" playOrder=\"3\"><navLabel><text>Chapter Two</text></navLabel><content src=\"ch2.html\"/>"
      "</navPoint>\n"
      "</navMap>\n</ncx>\n";
  // Two kinds of note. The first has a raised number and a target with the class footnote; the
  // second has a bracketed number and a target that is a bare paragraph, which only its id and its
  // link back give away. The nested section's id sits on an empty anchor before the heading, not
  // on the section.
  const std::string ch1 = xhtml(
      "<div class=\"chapter\">\n"
      "<h1>Chapter One</h1>\n"
      "<p>It was a bright cold day<a href=\"#fn1\" id=\"r1\"><sup>1</sup></a>, and the\n"
      "   clocks were <i>quiet</i><a href=\"#fn2\">[2]</a>.</p>\n"
      "<div class=\"picture\"><img src=\"sea.png\" alt=\"The sea at dawn\"/></div>\n"
      "<table><tr><td>Cell one</td><td>Cell two</td></tr></table>\n"
      "<div><a id=\"deeper\"></a><h2>A Nested Section</h2>\n"
      "<p>The nested section has words of its own.</p></div>\n"
      "<div class=\"footnote\" id=\"fn1\"><p><a href=\"#r1\">1</a> The footnote that stays out.</p></div>\n"
      "<p id=\"fn2\"><a href=\"#r1\">2</a> A note in the EPUB 2 way.</p>\n"
      "</div>");
  return zip_of({{"mimetype", "application/epub+zip"},
                 {"META-INF/container.xml", container},
                 {"OEBPS/content.opf", opf},
                 {"OEBPS/toc.ncx", ncx},
                 {"OEBPS/ch1.html", ch1},
                 {"OEBPS/ch2.html", chapter_two}});
}

namespace {

// Cairo hands the PDF over in pieces, each added to the string that closure points to. The length
// is passed on because PDF data may hold zero bytes.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Draws one line in the font already selected. Sizes and places are in points from the page's top
// left corner, and y is the baseline, growing downwards.
void text_at(cairo_t* cr, double size, double x, double y, const char* text) {
  cairo_set_font_size(cr, size);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text);
}

// A PDF of A5 pages in DejaVu Serif, drawn by draw on the surface.
std::string pdf_drawn(const std::function<void(cairo_surface_t*, cairo_t*)>& draw) {
  std::string out;
  // The surface keeps the address of out and writes through it until it is finished, so out must
  // outlive it.
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(append, &out, 420, 595);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  draw(surface, cr);
  cairo_destroy(cr);
  // Finishing writes the rest of the PDF, so out is whole only after this call.
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  // The font caches let go, so that the sanitizer's leak check sees none.
  cairo_debug_reset_static_data();
  // Comes after cairo has dropped its own caches, since those may still hold fontconfig's objects.
  FcFini();
  return out;
}

// A page of the book: the running head, its body lines and its number.
struct PageLine {
  double size;
  double x;
  double y;
  const char* text;
};

}  // namespace

std::string pdf_book(bool with_outline) {
  return pdf_drawn([&](cairo_surface_t* surface, cairo_t* cr) {
    // The places carry the meaning. A paragraph's first line starts at 66 and its others at 48,
    // with 14 points between lines. Page one ends in mid-sentence and page two begins at 48, so
    // the two halves are one paragraph; "extra-" and "ordinary" are one word split over two lines.
    const std::vector<std::vector<PageLine>> pages = {
        {
            {18, 48, 100, "Chapter One"},
            {11, 66, 140, "The first paragraph of the book tells of a quiet"},
            {11, 48, 154, "harbour where the boats came in with the tide and"},
            {11, 48, 168, "the gulls waited on the old stone wall for scraps."},
            {11, 66, 182, "The second paragraph holds an extra-"},
            {11, 48, 196, "ordinary word broken at the end of its line, and it"},
            {11, 48, 210, "runs on past the foot of the page into the next one"},
        },
        {
            {11, 48, 100, "without a break in its sentence."},
            {11, 66, 114, "A third paragraph stands alone on the second page."},
        },
        {
            {18, 48, 100, "Chapter Two"},
            {11, 66, 140, "The last chapter is short and ends the book here."},
        },
    };
    // Counts from 1, as the outline's "page=" targets do, and is also printed at the foot.
    int number = 0;
    for (const auto& page : pages) {
      ++number;
      if (with_outline && number == 1)
        cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, "Chapter One", "page=1",
                                      CAIRO_PDF_OUTLINE_FLAG_OPEN);
      if (with_outline && number == 3) {
        cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, "Chapter Two", "page=3",
                                      CAIRO_PDF_OUTLINE_FLAG_OPEN);
        // A second entry for page 3, whose title stands nowhere in the text: the outline and the
        // page disagree on purpose of the data, and two entries share one page.
        cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, "An Appendix Never Written", "page=3",
                                      CAIRO_PDF_OUTLINE_FLAG_OPEN);
      }
      // The head at y 40 and the number at y 560 are set in 8 points, apart from the body's 11,
      // and recur on each page whether or not there is an outline.
      text_at(cr, 8, 150, 40, "A SMALL BOOK OF TESTS");
      for (const PageLine& line : page) text_at(cr, line.size, line.x, line.y, line.text);
      text_at(cr, 8, 205, 560, std::to_string(number).c_str());
      cairo_show_page(cr);
    }
  });
}

// Makes one page for each pair, the heading in 18 points above its text. The outline is separate:
// its titles needn't match the headings, its page numbers count from 1, and an empty list gives a
// PDF without one.
std::string pdf_of_headed_pages(const std::vector<std::pair<std::string, std::string>>& pages,
                                const std::vector<std::pair<std::string, int>>& outline) {
  return pdf_drawn([&](cairo_surface_t* surface, cairo_t* cr) {
    for (const auto& [title, page] : outline)
      cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, title.c_str(),
                                    ("page=" + std::to_string(page)).c_str(), CAIRO_PDF_OUTLINE_FLAG_OPEN);
    for (const auto& [heading, text] : pages) {
      text_at(cr, 18, 48, 100, heading.c_str());
      // Two words a line, so that the body's type is the most common.
      std::istringstream words(text);
      double y = 140;
      for (std::string a, b; words >> a;) {
        // With an odd count the last word stands alone: "one two three" gives "one two" at y 140
        // and "three" at 154. The failed read of b also makes the next read of a fail, which ends
        // the loop. Nothing starts a new page, so 33 lines, or 66 words, are the most that fit
        // above the edge at 595.
        if (words >> b) a += " " + b;
        text_at(cr, 11, 48, y, a.c_str());
        y += 14;
      }
      cairo_show_page(cr);
    }
  });
}

// Makes one page for each list. A line that starts with "_" goes to the foot in small type without
// that mark, the others to the body. The two run down the page separately: "a", "_b", "c" puts a
// at 100, b at 500 and c at 114. The body reaches the foot's place after 29 lines.
std::string pdf_of_page_lines(const std::vector<std::vector<std::string>>& pages) {
  return pdf_drawn([&](cairo_surface_t*, cairo_t* cr) {
    for (const std::vector<std::string>& lines : pages) {
      double y = 100;
      double foot = 500;
      for (const std::string& line : lines) {
        if (line.starts_with("_")) {
          text_at(cr, 8, 48, foot, line.c_str() + 1);
          foot += 10;
        } else {
          text_at(cr, 11, 48, y, line.c_str());
          y += 14;
        }
      }
      cairo_show_page(cr);
    }
  });
}

// Gives each page a text of its own, so that a test can tell by the words which pages were read.
std::string pdf_of_pages(int pages) {
  return pdf_drawn([&](cairo_surface_t*, cairo_t* cr) {
    for (int p = 1; p <= pages; ++p) {
      text_at(cr, 11, 48, 100, ("Page " + std::to_string(p) + " begins here.").c_str());
      cairo_show_page(cr);
    }
  });
}

// Sets all the lines on a single page, with room for 36. Two leading spaces stand for a
// paragraph's indent: they are cut off and the line starts at 66 instead of 48. An empty line
// draws nothing but still moves y on, which leaves a gap.
std::string pdf_of_lines(const std::vector<std::string>& lines) {
  return pdf_drawn([&](cairo_surface_t*, cairo_t* cr) {
    double y = 100;
    for (const std::string& line : lines) {
      const bool indented = line.starts_with("  ");
      text_at(cr, 11, indented ? 66 : 48, y, line.c_str() + (indented ? 2 : 0));
      y += 14;
    }
    cairo_show_page(cr);
  });
}

// Mixes prose with what surrounds it on a site: scripts in head and body, a style, navigation, a
// footer and a note marked only by a class, spelt with a capital and second in its list. The title
// differs from the h1, and named entities stand for "&" and "é".
std::string html_page() {
  return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Site Title</title>\n"
         "<script>var hidden = \"not prose\";</script><style>p { margin: 0 }</style></head>\n"
         "<body>\n"
         "<nav class=\"top\"><a href=\"/\">Home</a> | <a href=\"/books\">Books</a> | <a "
         "href=\"/about\">About</a></nav>\n"
         "<h1>A Page of Prose</h1>\n"
         "<p>The first paragraph has a <a href=\"https://example.org/\">link</a> in it\n"
         "and runs over two lines.</p>\n"
         "<script>document.write(\"never read\");</script>\n"
         "<h2>Second Heading</h2>\n"
         "<p>Fish &amp; chips, caf&eacute; au lait.</p>\n"
         "<div class=\"small Notes\"><p>A note known by its class alone stays out.</p></div>\n"
         "<footer>Copyright the site</footer>\n"
         "</body></html>\n";
}

// Holds notes with a number and with a name, each defined at the end with an indented second line.
// The "[^2]" inside code is no reference and has no definition. A picture shares its line with
// text, and a code block and a table stand among the prose.
std::string markdown_text() {
  return "# Notes on Reading\n"
         "\n"
         "Reading well takes *practice* and a [good book](https://example.org/book),\n"
         "read slowly at first[^1].\n"
         "\n"
         "```c\n"
         "int main(void) { return 0; }\n"
         "```\n"
         "\n"
         "## Second Part\n"
         "\n"
         "- A list item of its own.\n"
         "- Another item[^ibid], with `code` and `[^2]` inline.\n"
         "\n"
         "![a picture](pic.png) Text after a picture.\n"
         "\n"
         "| a | b |\n"
         "|---|---|\n"
         "| 1 | 2 |\n"
         "\n"
         "[^1]: The footnote text,\n"
         "    on two lines.\n"
         "\n"
         "[^ibid]: Ibid.\n"
         "    p. 4.\n";
}

}  // namespace kestrave::testing
