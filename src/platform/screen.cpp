/*
 * Keeps the cell buffer, the cursor and the colours, and turns positions counted from 1 into byte
 * offsets. Every write to a cell ends in set_cell(), which raises generation_ on a real change.
 * Printing moves the cursor and works with wrap_pending_, while direct_write() takes its own
 * position and leaves the cursor alone.
 */
#include "platform/screen.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.hpp"

namespace kestrave {

namespace {
// A row takes 160 bytes and a cell 2: (2, 1) gives 160 and (25, 80) gives 3998. No range is
// checked here, so callers must do it.
int offset_of(int row, int col) { return (row - 1) * 160 + (col - 1) * 2; }
}  // namespace

Screen::Screen() { clear(); }

std::uint8_t Screen::char_at(int row, int col) const {
  if (row < 1 || row > screen_rows || col < 1 || col > screen_cols) return 0;
  return cells_[static_cast<std::size_t>(offset_of(row, col))];
}

std::uint8_t Screen::attr_at(int row, int col) const {
  if (row < 1 || row > screen_rows || col < 1 || col > screen_cols) return 0;
  return cells_[static_cast<std::size_t>(offset_of(row, col) + 1)];
}

void Screen::set_cell(int offset, std::uint8_t ch, std::uint8_t attribute) {
  auto& c = cells_[static_cast<std::size_t>(offset)];
  auto& a = cells_[static_cast<std::size_t>(offset + 1)];
  if (c == ch && a == attribute) return;
  c = ch;
  a = attribute;
  ++generation_;
}

void Screen::direct_write(std::string_view text, int row, int col, std::uint8_t attribute) {
  int offset = offset_of(row, col);
  for (char c : text) {
    // The offset moves on even when a cell is skipped, so text that starts before the buffer can
    // run into it: from (0, 80) the offset is -2, and the second character lands in (1, 1).
    if (offset >= 0 && offset + 1 < screen_bytes) set_cell(offset, static_cast<std::uint8_t>(c), attribute);
    offset += 2;
  }
}

void Screen::put_cell(int row, int col, std::uint8_t ch, std::uint8_t attribute) {
  direct_write(std::string_view(reinterpret_cast<const char*>(&ch), 1), row, col, attribute);
}

void Screen::set_colours(int foreground, int background) { attribute_ = make_attribute(foreground, background); }

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, screen_rows);
  col_ = std::clamp(col, 1, screen_cols);
  wrap_pending_ = false;
}

void Screen::set_cursor_shape(int start_line, int end_line) {
  cursor_start_ = start_line;
  cursor_end_ = end_line;
}

void Screen::advance_after_char() {
  if (col_ < screen_cols) {
    ++col_;
    return;
  }
  col_ = 1;
  // On row 25 the cursor returns to column 1 of the same row, so further text overwrites it.
  row_ = std::min(row_ + 1, screen_rows);
  wrap_pending_ = true;
}

// Eighty characters printed from (3, 1) leave the cursor at (4, 1) with the flag set, so the break
// adds no blank row; an 81st character clears the flag and the break goes to row 5.
void Screen::line_break() {
  // A line that just filled column 80 has already moved to the next row.
  if (!wrap_pending_) {
    col_ = 1;
    row_ = std::min(row_ + 1, screen_rows);
  }
  wrap_pending_ = false;
}

void Screen::print(std::string_view text) {
  for (char c : text) {
    wrap_pending_ = false;
    set_cell(offset_of(row_, col_), static_cast<std::uint8_t>(c), attribute_);
    advance_after_char();
  }
}

void Screen::print_line(std::string_view text) {
  print(text);
  line_break();
}

void Screen::clear() {
  for (int i = 0; i < screen_bytes; i += 2) set_cell(i, ' ', attribute_);
  row_ = 1;
  col_ = 1;
  wrap_pending_ = false;
}

// Columns past 80 are cut off, while a row outside 1 to 25 or a column below 1 reads as character
// 0.
std::string Screen::text_at(int row, int col, int length) const {
  std::string out;
  for (int c = col; c < col + length && c <= screen_cols; ++c) append_cp437_utf8(out, char_at(row, c));
  return out;
}

std::string Screen::row_text(int row) const { return text_at(row, 1, screen_cols); }

std::string Screen::dump() const {
  std::string out;
  for (int r = 1; r <= screen_rows; ++r) {
    out += row_text(r);
    out += '\n';
  }
  return out;
}

std::string Screen::dump_attributes(int row) const {
  std::string out;
  char buf[4];
  for (int c = 1; c <= screen_cols; ++c) {
    std::snprintf(buf, sizeof buf, "%02x", attr_at(row, c));
    if (c > 1) out += ' ';
    out += buf;
  }
  return out;
}

}  // namespace kestrave
