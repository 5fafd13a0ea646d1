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

bool overlaps_vertically(const PdfLine& a, const PdfLine& b) {
  const double shared = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return shared > 0.5 * std::min(a.bottom - a.top, b.bottom - b.top);
}

bool apart(const PdfLine& a, const PdfLine& b) { return a.right <= b.left + 1 || b.right <= a.left + 1; }

}  // namespace

void drop_tables_and_code(PdfPage& page) {
  if (page.empty()) return;
  double left = page.front().left;
  double right = page.front().right;
  for (const PdfLine& line : page) {
    left = std::min(left, line.left);
    right = std::max(right, line.right);
  }
  const double width = std::max(1.0, right - left);
  std::vector<bool> drop(page.size(), false);
  for (std::size_t i = 0; i < page.size(); ++i) {
    const PdfLine& line = page[i];
    if (std::all_of(line.words.begin(), line.words.end(), [](const PdfWord& w) { return w.mono; })) drop[i] = true;
    for (std::size_t j = i + 1; j < page.size(); ++j) {
      const PdfLine& other = page[j];
      if (!overlaps_vertically(line, other) || !apart(line, other)) continue;
      if (line.right - line.left < widest_cell * width && other.right - other.left < widest_cell * width)
        drop[i] = drop[j] = true;
    }
  }
  std::size_t i = 0;
  std::erase_if(page, [&](const PdfLine&) { return drop[i++]; });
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
