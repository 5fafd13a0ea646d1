/*
 * Measures the run of blocks at a given place that repeat a book's title and names. Block texts
 * and metadata values are folded to the same form and compared whole; the first block that matches
 * neither ends the run, which counts only if it held what the caller requires.
 */
#include "books/title_page.hpp"

#include <algorithm>
#include <cctype>

#include "books/prose.hpp"

namespace kestrave::books {

namespace {

std::string folded(std::string_view text) {
  std::string out = collapsed(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// An empty line never matches, so a block without text ends the run even if the metadata holds an
// empty value.
bool among(const std::string& line, const std::vector<std::string>& values) {
  return !line.empty() &&
         std::any_of(values.begin(), values.end(), [&](const std::string& value) { return folded(value) == line; });
}

}  // namespace

std::size_t title_page_blocks(const Book& book, std::size_t first, std::size_t end, const TitleLines& lines,
                              bool with_name) {
  bool title = false;
  bool name = false;
  std::size_t at = first;
  for (; at < end && at < book.blocks.size(); ++at) {
    const std::string line = folded(book.blocks[at].text);
    if (among(line, lines.titles)) {
      title = true;
    } else if (among(line, lines.names) || (line.starts_with("by ") && among(line.substr(3), lines.names))) {
      name = true;
    } else {
      break;
    }
  }
  return title && (name || !with_name) ? at - first : 0;
}

}  // namespace kestrave::books
