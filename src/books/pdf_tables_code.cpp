// What the other formats' readers leave out as not prose, found by its
// place on the page: the cells of a table (narrow pieces of text side by
// side on one row), code (set in a
// monospaced font) and captions.
#include <algorithm>
#include <cctype>
#include <string_view>

#include "books/pdf_pages.hpp"

namespace kestrave::books {

namespace {

// Wider than this share of the page's text is a column of prose, not a
// table's cell.
constexpr double widest_cell = 0.45;

bool overlaps_vertically(const PdfBox& a, const PdfBox& b) {
  const double shared = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return shared > 0.5 * std::min(a.bottom - a.top, b.bottom - b.top);
}

bool apart(const PdfBox& a, const PdfBox& b) { return a.right <= b.left + 1 || b.right <= a.left + 1; }

}  // namespace

void drop_tables_and_code(std::vector<WordLine>& page) {
  if (page.empty()) return;
  double left = page.front().box.left;
  double right = page.front().box.right;
  for (const WordLine& line : page) {
    left = std::min(left, line.box.left);
    right = std::max(right, line.box.right);
  }
  const double width = std::max(1.0, right - left);
  std::vector<bool> drop(page.size(), false);
  for (std::size_t i = 0; i < page.size(); ++i) {
    const PdfBox& line = page[i].box;
    const std::vector<PdfWord>& words = page[i].words;
    if (std::all_of(words.begin(), words.end(), [](const PdfWord& w) { return w.mono; })) drop[i] = true;
    for (std::size_t j = i + 1; j < page.size(); ++j) {
      const PdfBox& other = page[j].box;
      if (!overlaps_vertically(line, other) || !apart(line, other)) continue;
      if (line.right - line.left < widest_cell * width && other.right - other.left < widest_cell * width)
        drop[i] = drop[j] = true;
    }
  }
  std::size_t i = 0;
  std::erase_if(page, [&](const WordLine&) { return drop[i++]; });
}

bool is_caption(std::string_view text) {
  std::string_view rest;
  for (const std::string_view word : {"Table ", "Figure ", "Fig. ", "Plate ", "Listing ", "Map ", "Chart "})
    if (text.starts_with(word)) rest = text.substr(word.size());
  if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest.front()))) return false;
  char last = 0;
  while (!rest.empty() && (std::isdigit(static_cast<unsigned char>(rest.front())) || rest.front() == '.')) {
    last = rest.front();
    rest.remove_prefix(1);
  }
  // "Table 2 shows ..." is prose; "Table 2: ...", "Table 2. ..." and
  // "Table 2 -- ..." are captions.
  return rest.starts_with(":") || rest.starts_with(" \xE2\x80\x94") || rest.starts_with(" \xE2\x80\x93") ||
         (last == '.' && (rest.empty() || rest.starts_with(" ")));
}

}  // namespace kestrave::books
