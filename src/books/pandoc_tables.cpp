#include "books/pandoc_tables.hpp"

#include <cstddef>
#include <string_view>
#include <vector>

namespace kestrave::books {

namespace {

// The longest a multiline table's rows may run before its closing line
// is looked for no further.
constexpr std::size_t max_table_lines = 2000;

struct Line {
  std::size_t begin;
  std::size_t end;  // at the line end, or the text's end
};

class Lines {
 public:
  explicit Lines(std::string& text) : text_(text) {
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      lines_.push_back({at, end});
      at = end + 1;
    }
  }

  std::size_t size() const { return lines_.size(); }

  std::string_view trimmed(std::size_t i) const {
    std::string_view line = std::string_view(text_).substr(lines_[i].begin, lines_[i].end - lines_[i].begin);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
    return line;
  }

  // A line past the text's end counts as blank.
  bool blank(std::size_t i) const { return i >= lines_.size() || trimmed(i).empty(); }

  // The runs of dashes the line is made of, separated by blanks, each of
  // two dashes at least; 0 for any other line.
  std::size_t dash_runs(std::size_t i) const {
    if (i >= lines_.size()) return 0;
    const std::string_view line = trimmed(i);
    std::size_t runs = 0;
    for (std::size_t at = 0; at < line.size();) {
      std::size_t end = at;
      while (end < line.size() && line[end] == '-') ++end;
      if (end - at < 2) return 0;
      ++runs;
      at = end;
      while (at < line.size() && line[at] == ' ') ++at;
    }
    return runs;
  }

  // A grid table's border: "+", then runs of "-", "=" or ":" each closed
  // by a "+".
  bool grid_border(std::size_t i) const {
    if (i >= lines_.size()) return false;
    const std::string_view line = trimmed(i);
    if (line.size() < 3 || line.front() != '+' || line.back() != '+') return false;
    return line.find_first_not_of("+-=:") == std::string_view::npos &&
           line.find_first_of("-=") != std::string_view::npos;
  }

  // A pipe table's line under its header: "|---|:--:|", pipes optional
  // at the ends.
  bool pipe_separator(std::size_t i) const {
    if (i >= lines_.size()) return false;
    const std::string_view line = trimmed(i);
    return line.find_first_not_of("|-: ") == std::string_view::npos && line.find('|') != std::string_view::npos &&
           line.find("--") != std::string_view::npos;
  }

  bool grid_row(std::size_t i) const {
    if (i >= lines_.size()) return false;
    const std::string_view line = trimmed(i);
    return !line.empty() && (line.front() == '|' || line.front() == '+');
  }

  // Lines first to last blanked, and the caption after them if there is one;
  // the line after what was blanked.
  std::size_t blank_table(std::size_t first, std::size_t last) {
    for (std::size_t i = first; i <= last; ++i) blank_line(i);
    std::size_t next = last + 1;
    std::size_t caption = next;
    while (caption < lines_.size() && blank(caption)) ++caption;
    const std::string_view start = caption < lines_.size() ? trimmed(caption) : std::string_view();
    if (start.starts_with("Table:") || start.starts_with(": ")) {
      for (; caption < lines_.size() && !blank(caption); ++caption) blank_line(caption);
      next = caption;
    }
    return next;
  }

 private:
  void blank_line(std::size_t i) {
    for (std::size_t at = lines_[i].begin; at < lines_[i].end; ++at) text_[at] = ' ';
  }

  std::string& text_;
  std::vector<Line> lines_;
};

// The line that closes a table begun at first, with rows from the line
// after: a line for which ends is true, followed by a blank line; rows
// may hold blank lines when blanks_inside. Where there is none, 0.
template <typename Ends>
std::size_t closing_line(const Lines& lines, std::size_t first, bool blanks_inside, Ends ends) {
  for (std::size_t i = first + 1; i < lines.size() && i <= first + max_table_lines; ++i) {
    if (ends(i) && lines.blank(i + 1)) return i;
    if (lines.blank(i) && !blanks_inside) return 0;
  }
  return 0;
}

}  // namespace

void blank_pandoc_tables(std::string& text) {
  Lines lines(text);
  for (std::size_t i = 0; i < lines.size();) {
    const bool after_blank = i == 0 || lines.blank(i - 1);
    // A grid table: its border, then rows and borders, a border last.
    if (after_blank && lines.grid_border(i)) {
      std::size_t last = i;
      while (lines.grid_row(last + 1)) ++last;
      if (last > i && lines.grid_border(last)) {
        i = lines.blank_table(i, last);
        continue;
      }
    }
    const std::size_t runs = lines.dash_runs(i);
    // A multiline table: a line of dashes, the header, the header's runs,
    // the rows (blank lines between them), a line of dashes.
    if (after_blank && runs == 1 && !lines.blank(i + 1)) {
      std::size_t header_end = i + 1;
      while (!lines.blank(header_end) && lines.dash_runs(header_end) < 2) ++header_end;
      if (header_end > i + 1 && lines.dash_runs(header_end) >= 2) {
        if (const std::size_t last =
                closing_line(lines, header_end, true, [&](std::size_t k) { return lines.dash_runs(k) == 1; })) {
          i = lines.blank_table(i, last);
          continue;
        }
      }
    }
    // A simple table: a header line over the runs, the rows to a blank
    // line; a pipe table (which md4c leaves out itself) for its caption.
    if ((runs >= 2 || lines.pipe_separator(i)) && i > 0 && !lines.blank(i - 1) && (i == 1 || lines.blank(i - 2)) &&
        !lines.blank(i + 1)) {
      std::size_t last = i + 1;
      while (!lines.blank(last + 1)) ++last;
      i = lines.blank_table(i - 1, last);
      continue;
    }
    // One without its header: between two lines of the same runs.
    if (runs >= 2 && after_blank && !lines.blank(i + 1)) {
      if (const std::size_t last =
              closing_line(lines, i, false, [&](std::size_t k) { return lines.dash_runs(k) == runs; })) {
        i = lines.blank_table(i, last);
        continue;
      }
    }
    ++i;
  }
}

}  // namespace kestrave::books
