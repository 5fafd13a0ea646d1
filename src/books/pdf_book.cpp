// A PDF's text layer through poppler's GLib library, read as a careful
// reader takes it. The words of each page are set into lines by their
// boxes; the running heads and feet, the footnotes and their marks, the
// tables and the code are taken out (pdf_*.cpp). The lines left become
// paragraphs where the space between them grows or a line is indented;
// larger type makes a heading, one wrapped over lines included; a word
// broken at a line end is made whole (pdf_hyphenation), and a paragraph
// that runs on to the next page goes on. Captions are left out. The parts
// are the outline's entries found in the text, else the pages.
#include <fcntl.h>
#include <poppler.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "books/pdf_hyphenation.hpp"
#include "books/pdf_outline.hpp"
#include "books/pdf_page_stores.hpp"
#include "books/pdf_pages.hpp"
#include "books/prose.hpp"
#include "platform/file_descriptor.hpp"

namespace kestrave::books {

namespace {

// A book of this many pages or more is read on two processors.
constexpr int parallel_pages = 64;

void quiet(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// Where the PDF is: its bytes in memory, or a file poppler reads as it
// needs it.
struct Source {
  std::string_view bytes;
  int fd = -1;
};

// The document and its pages let go when the reading ends.
struct Document {
  GBytes* bytes = nullptr;
  PopplerDocument* doc = nullptr;
  // The document of the source; null, with the error, where poppler
  // cannot open it. Each document of a file reads through a descriptor of
  // its own, which poppler closes.
  Document(const Source& source, GError** error) {
    if (source.fd < 0) {
      bytes = g_bytes_new_static(source.bytes.data(), source.bytes.size());
      doc = poppler_document_new_from_bytes(bytes, nullptr, error);
    } else if (const int own = ::fcntl(source.fd, F_DUPFD_CLOEXEC, 0); own >= 0) {
      doc = poppler_document_new_from_fd(own, nullptr, error);
    }
  }
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;
  void close() {
    if (doc) g_object_unref(doc);
    doc = nullptr;
  }
  ~Document() {
    close();
    if (bytes) g_bytes_unref(bytes);
  }
};

// The 25 bytes after the first "/Lang" in the source's first megabyte,
// where the catalogue's language may stand in the open; empty where none
// does. A file is looked through a piece at a time.
std::string after_lang(const Source& source) {
  constexpr std::size_t most = 1 << 20, piece = 64 << 10, keep = 30;
  if (source.fd < 0) {
    const std::string_view head = source.bytes.substr(0, most);
    const std::size_t at = head.find("/Lang");
    return at == std::string_view::npos ? "" : std::string(head.substr(at + 5, 25));
  }
  // Each piece after the last bytes of the one before: a "/Lang" across
  // two pieces, or near a piece's end, is found whole.
  std::string window;
  for (std::size_t offset = 0; offset < most; offset += piece) {
    const std::size_t kept = window.size();
    window.resize(kept + piece);
    const long long got = read_at(source.fd, window.data() + kept, piece, offset);
    window.resize(kept + static_cast<std::size_t>(std::max(got, 0LL)));
    const bool ended = got < static_cast<long long>(piece);
    const std::size_t at = window.find("/Lang");
    if (at != std::string::npos && (ended || at + keep <= window.size())) return window.substr(at + 5, 25);
    if (ended) return "";
    window.erase(0, window.size() - keep);
  }
  return "";
}

struct Page {
  PopplerPage* page;
  ~Page() {
    if (page) g_object_unref(page);
  }
};

bool ends_sentence(const std::string& text) {
  if (text.empty()) return true;
  const std::string_view ends[] = {".", "!", "?", ":", "\"", "'", "\xE2\x80\x9D", "\xE2\x80\x99", ")"};
  return std::any_of(std::begin(ends), std::end(ends), [&](std::string_view e) { return text.ends_with(e); });
}

// The book's language as its metadata gives it (XMP's dc:language, or the
// catalogue's /Lang where it stands in the open), else empty.
std::string language_of(PopplerDocument* doc, const Source& source) {
  gchar* xmp = poppler_document_get_metadata(doc);
  const std::string metadata(xmp ? xmp : "");
  g_free(xmp);
  static const std::regex in_xmp(R"(<dc:language>\s*<rdf:Bag>\s*<rdf:li>([A-Za-z_-]{2,12})<)");
  std::smatch m;
  if (std::regex_search(metadata, m, in_xmp)) return m[1];
  const std::string after = after_lang(source);
  std::string_view rest = std::string_view(after).substr(0, 20);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '(')) rest.remove_prefix(1);
  std::string out;
  for (const char c : rest) {
    if (!std::isalpha(static_cast<unsigned char>(c)) && c != '-' && c != '_') break;
    out += c;
  }
  return out.size() >= 2 ? out : "";
}

// Heading levels from the heading sizes, largest first.
int level_of(const std::set<double, std::greater<>>& heading_sizes, double size) {
  int level = 1;
  for (const double s : heading_sizes) {
    if (s <= size + 0.25) break;
    ++level;
  }
  return std::min(level, 6);
}

void drop_captions(Book& book) {
  std::erase_if(book.blocks, [](const Block& b) { return b.kind == BlockKind::paragraph && is_caption(b.text); });
}

// Pages [first, last) added to page_lines, kept in their stores.
void read_pages(PopplerDocument* doc, int first, int last, std::vector<PdfPage>& page_lines, PdfPageStores& stores,
                std::size_t& total, std::string_view file) {
  for (int p = first; p < last; ++p) {
    const Page page{poppler_document_get_page(doc, p)};
    std::vector<WordLine> lines;
    if (page.page) lines = page_word_lines(page.page, total, file, p + 1);
    join_edge_pieces(lines);
    drop_note_marks(lines);
    drop_tables_and_code(lines);
    page_lines.push_back(lines_of(lines, stores.of(p)));
  }
}

Book read_pdf_source(std::string_view file, const Source& source) {
  // poppler's complaints about a damaged file stay off the terminal (the
  // handler set once: each call adds one).
  static const guint quieted =
      g_log_set_handler("Poppler", static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK), quiet, nullptr);
  (void)quieted;
  GError* error = nullptr;
  Document document(source, &error);
  if (!document.doc) {
    const bool locked = error && error->domain == POPPLER_ERROR && error->code == POPPLER_ERROR_ENCRYPTED;
    g_clear_error(&error);
    throw BookError(file, "", locked ? "locked with a password" : "not a PDF poppler can read");
  }
  PopplerDocument* doc = document.doc;
  LineJoiner joiner(language_of(doc, source));
  const int pages = poppler_document_get_n_pages(doc);
  if (pages > max_pages) throw BookError(file, "", "more than " + std::to_string(max_pages) + " pages");

  // Each page's lines, the marks, tables and code out, kept as text. A
  // long book's later half is read at once on a second processor, through
  // a document of its own (poppler's documents are not shared between
  // threads).
  int first_half = pages;
  if (pages >= parallel_pages && std::thread::hardware_concurrency() >= 2) first_half = pages / 2;
  PdfPageStores stores(pages, first_half);
  std::vector<PdfPage> page_lines;
  page_lines.reserve(static_cast<std::size_t>(pages));
  std::size_t total = 0;
  if (first_half < pages) {
    Document second(source, nullptr);
    if (!second.doc) throw BookError(file, "", "not a PDF poppler can read");
    std::size_t second_total = 0;
    std::exception_ptr failed;
    std::vector<PdfPage> later_lines;
    later_lines.reserve(static_cast<std::size_t>(pages - first_half));
    std::thread later([&] {
      try {
        read_pages(second.doc, first_half, pages, later_lines, stores, second_total, file);
      } catch (...) {
        failed = std::current_exception();
      }
    });
    try {
      read_pages(doc, 0, first_half, page_lines, stores, total, file);
    } catch (...) {
      later.join();
      throw;
    }
    later.join();
    if (failed) std::rethrow_exception(failed);
    for (PdfPage& lines : later_lines) page_lines.push_back(std::move(lines));
    total += second_total;
    if (total > max_text_bytes) throw BookError(file, "", "more text than a book holds");
  } else {
    read_pages(doc, 0, pages, page_lines, stores, total, file);
  }
  std::vector<double> sizes;
  for (const PdfPage& lines : page_lines)
    for (const PdfLine& line : lines) sizes.push_back(line.body);
  if (sizes.empty()) throw BookError(file, "", "has no text layer (scanned pages?); only a PDF with text can be read");
  // What else the document gives, and then its memory let go before the
  // dictionary takes its own.
  const std::vector<OutlineEntry> entries = outline_of(doc);
  document.close();

  const double body_size = median(sizes);
  const auto is_heading = [&](const PdfLine& l) { return l.size >= 1.2 * body_size; };

  drop_running_heads(page_lines, body_size);
  std::set<double, std::greater<>> heading_sizes;
  double text_right = 0;  // the right margin of the prose
  bool note_runs_on = false;
  for (PdfPage& lines : page_lines) {
    drop_footnotes(lines, body_size, note_runs_on);
    for (const PdfLine& line : lines) {
      if (is_heading(line)) heading_sizes.insert(std::round(line.size * 4) / 4);
      else text_right = std::max<double>(text_right, line.box.right);
    }
  }
  // The words broken at a line end decided while the pages are whole, and
  // the dictionary let go before the paragraphs take their room.
  const PdfLine* previous = nullptr;
  for (const PdfPage& lines : page_lines)
    for (const PdfLine& line : lines) {
      if (previous) joiner.expect(previous->text, line.text);
      previous = &line;
    }
  for (const PdfPage& lines : page_lines)
    for (const PdfLine& line : lines) joiner.learn(line.text);
  joiner.settle();

  Book book;
  book.format = Format::pdf;
  book.pages = pages;
  ProseBuilder prose(file, book);
  bool open_paragraph = false;  // the last page's last paragraph may go on
  for (int p = 0; p < pages; ++p) {
    stores.let_go_before(p);
    const PdfPage lines = std::move(page_lines[static_cast<std::size_t>(p)]);
    if (lines.empty()) continue;
    prose.page(p + 1);
    std::vector<double> gaps;
    double margin = lines.front().box.left;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      margin = std::min<double>(margin, lines[i].box.left);
      if (i > 0 && lines[i].box.top > lines[i - 1].box.top) gaps.push_back(lines[i].box.top - lines[i - 1].box.top);
    }
    const double step = median(gaps);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const PdfLine& line = lines[i];
      const bool heading = is_heading(line);
      const bool indented = line.box.left > margin + 0.8 * line.body;
      bool starts = true;
      if (i == 0) {
        starts = heading || indented || !open_paragraph || ends_sentence(prose.pending());
      } else if (heading) {
        // A heading goes on over its lines in the same type, close below.
        const PdfLine& before = lines[i - 1];
        starts = !is_heading(before) || std::abs(before.size - line.size) > 0.05 * line.size ||
                 line.box.top - before.box.top > 1.6 * line.size;
      } else {
        const PdfLine& before = lines[i - 1];
        const bool wide_gap = step > 0 && line.box.top - before.box.top > 1.6 * step;
        // An indented line begins a paragraph, unless it is the second
        // line of one whose first is indented too (a centred text); a
        // paragraph of one line ends short of the right margin.
        const bool before_indented = before.box.left > margin + 0.8 * before.body;
        const bool before_short = before.box.right < text_right - 2 * before.body;
        starts = wide_gap || is_heading(before) || (indented && (!before_indented || before_short));
      }
      if (starts) {
        if (heading) prose.heading(level_of(heading_sizes, std::round(line.size * 4) / 4));
        else prose.paragraph();
      }
      joiner.join(prose.pending(), line.text);
      open_paragraph = !heading;
    }
  }
  prose.flush();
  drop_captions(book);

  if (!entries.empty()) book.parts = outline_parts(book, entries);
  if (book.parts.empty()) {
    int last = 0;
    for (std::size_t i = 0; i < book.blocks.size(); ++i)
      if (book.blocks[i].page != last) {
        last = book.blocks[i].page;
        book.parts.push_back({"page " + std::to_string(last), 1, i, 0});
      }
  }
  close_parts(book);
  return book;
}

}  // namespace

Book read_pdf(std::string_view file, std::string_view bytes) { return read_pdf_source(file, {bytes, -1}); }

Book read_pdf_file(std::string_view file, int fd) { return read_pdf_source(file, {{}, fd}); }

}  // namespace kestrave::books
