// A PDF's pages as lines of words, and the passes that take out of them
// what a careful reader skips: running heads and feet, footnotes and their
// marks, tables and code. Shared by the PDF reader's files only.
#pragma once

#include <cstddef>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

struct _PopplerPage;

namespace kestrave::books {

// A box on the page, in points from its top left.
struct PdfBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// One word as poppler placed it.
struct PdfWord {
  std::string text;  // UTF-8
  PdfBox box;
  double size = 0;    // the type's size
  bool mono = false;  // set in a monospaced font
  bool space_after = false;
};

// A line as poppler's reading order gives it, its words still apart.
struct WordLine {
  std::vector<PdfWord> words;
  PdfBox box;
  double size = 0;  // the largest type on the line
  double body = 0;  // the size most of its letters are set in

  // Recomputes the box and the sizes from the words.
  void measure();
};

// A line kept for the prose: its text and where and how large it stands.
struct PdfLine {
  std::string_view text;  // the words with a blank where the page shows one, in its page's text
  // Single precision (a hundred-thousandth of a point on any page) keeps
  // a long book's tens of thousands of lines small.
  struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
  } box;
  float size = 0;
  float body = 0;
};

// A page's lines. They and their texts are kept in one of the reader's
// stores (pdf_page_stores.hpp).
using PdfPage = std::pmr::vector<PdfLine>;

// The page's words set into lines, in reading order; total counts the
// text's bytes against max_text_bytes (a BookError past it).
std::vector<WordLine> page_word_lines(_PopplerPage* page, std::size_t& total, std::string_view file, int number);

// The page's lines' texts and measures, kept in the store.
PdfPage lines_of(const std::vector<WordLine>& lines, std::pmr::memory_resource& store);

// The middle value, the lower of the two middle ones of an even count (of
// a page's two line steps the line's own, not the gap below it).
double median(std::vector<double> values);
std::string lowered(std::string_view text);
// The text's first and last words.
std::string_view first_word(std::string_view text);
std::string_view last_word(std::string_view text);

// Whether a font's name is that of a monospaced (typewriter) face.
bool is_monospaced(std::string_view font_name);

// Pieces of text side by side on one baseline at the page's top or foot
// (a running head's title and its page number) made one line.
void join_edge_pieces(std::vector<WordLine>& page);

// The marks of footnotes in the body: smaller type raised above the line.
void drop_note_marks(std::vector<WordLine>& page);

// Table cells (narrow pieces of text side by side on one row) and code
// (lines set in a monospaced font).
void drop_tables_and_code(std::vector<WordLine>& page);

// Running heads and feet: the lines at the top or the foot of many pages
// with the same text, or with the page's own number at one end, and the
// page numbers alone.
void drop_running_heads(std::vector<PdfPage>& pages, double body_size);

// The notes at the foot of the page: smaller type, beginning with a mark,
// or going on from the page before (note_runs_on, which tells the next
// page whether its last note goes on).
void drop_footnotes(PdfPage& page, double body_size, bool& note_runs_on);

// "Table 1.1: ...", "Figure 3. ...", "Fig. 2: ...": a caption's start.
bool is_caption(std::string_view text);

// "1", "12", "*", a dagger and the like: what marks a note.
bool is_note_mark(std::string_view text);

}  // namespace kestrave::books
