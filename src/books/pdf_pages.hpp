// A PDF's pages as words and lines, and the passes that take out of them
// what a careful reader skips: running heads and feet, footnotes and their
// marks, tables and code. Shared by the PDF reader's files only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace poppler {
class page;
}

namespace kestrave::books {

// One word as poppler placed it, in points from the page's top left.
struct PdfWord {
  std::string text;  // UTF-8
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double size = 0;  // the type's size
  bool mono = false;  // set in a monospaced font
  bool space_after = false;
};

// Words side by side on one baseline, in reading order.
struct PdfLine {
  std::vector<PdfWord> words;
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  double size = 0;  // the largest type on the line
  double body = 0;  // the size most of its letters are set in

  // The words with a blank where the page shows a space.
  std::string text() const;
  // Recomputes the bounds and sizes from the words.
  void measure();
};

using PdfPage = std::vector<PdfLine>;

// The page's words set into lines; total counts the text's bytes against
// max_text_bytes (a BookError past it).
PdfPage page_lines(const poppler::page& page, std::size_t& total, std::string_view file, int number);

double median(std::vector<double> values);
std::string lowered(std::string_view text);

// Whether a font's name is that of a monospaced (typewriter) face.
bool is_monospaced(std::string_view font_name);

// Running heads and feet: the lines at the top or the foot of many pages
// with the same text, or with the page's own number at one end, and the
// page numbers alone.
void drop_running_heads(std::vector<PdfPage>& pages, double body_size);

// The notes at the foot of the page (smaller type, beginning with a mark)
// and the marks in the body (smaller type raised above the line).
void drop_footnotes(PdfPage& page, double body_size);
void drop_note_marks(PdfPage& page);

// Table cells (narrow pieces of text side by side on one row) and code (lines set in a monospaced font).
void drop_tables_and_code(PdfPage& page);

// "Table 1.1: ...", "Figure 3. ...", "Fig. 2: ...": a caption's start.
bool is_caption(std::string_view text);

}  // namespace kestrave::books
