// The 80 x 25 text screen of the emulated PC: a buffer of 4000 bytes (a
// character byte and an attribute byte per cell), the cursor, the current
// colours, and BASIC-style printing at the cursor.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrave {

inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;
inline constexpr int screen_bytes = screen_rows * screen_cols * 2;

// Attribute byte of the PC: bit 7 blink, bits 4-6 background, bits 0-3
// foreground. A foreground of 16 or more (as BASIC's COLOR takes it) means
// the foreground minus 16, blinking.
constexpr std::uint8_t make_attribute(int foreground, int background) {
  const bool blink = foreground >= 16;
  return static_cast<std::uint8_t>((blink ? 0x80 : 0) | ((background & 7) << 4) | (foreground & 15));
}

class Screen {
 public:
  Screen();

  // Cells, (row, column) from 1.
  std::uint8_t char_at(int row, int col) const;
  std::uint8_t attr_at(int row, int col) const;

  // The direct video write: text bytes into consecutive cells from the
  // linear offset of (row, col), with the attribute; no clipping, a text
  // running past column 80 goes on at the next row. Bytes past the end of
  // the buffer are dropped.
  void direct_write(std::string_view text, int row, int col, std::uint8_t attribute);
  void put_cell(int row, int col, std::uint8_t ch, std::uint8_t attribute);

  // Current colours, as BASIC's COLOR foreground, background.
  void set_colours(int foreground, int background);
  std::uint8_t current_attribute() const { return attribute_; }

  // Cursor.
  void locate(int row, int col);
  int cursor_row() const { return row_; }
  int cursor_col() const { return col_; }
  void set_cursor_visible(bool visible) { cursor_visible_ = visible; }
  bool cursor_visible() const { return cursor_visible_; }
  void set_cursor_shape(int start_line, int end_line);
  int cursor_start_line() const { return cursor_start_; }
  int cursor_end_line() const { return cursor_end_; }

  // Printing at the cursor in the current colours. The screen never
  // scrolls: a line break on row 24 or 25 leaves the cursor at column 1 of
  // row 25.
  void print(std::string_view text);
  void print_line(std::string_view text);

  // Clears every cell to a blank in the current colours; cursor to (1, 1).
  void clear();

  // Text of row r (1-25) as UTF-8, the CP437 glyphs mapped.
  std::string row_text(int row) const;
  // Text of columns c1..c2 of row r as UTF-8.
  std::string text_at(int row, int col, int length) const;
  // All 25 rows, one per line.
  std::string dump() const;
  // The attribute bytes of a row as two hex digits a cell, blank-separated.
  std::string dump_attributes(int row) const;

  // Bumped whenever a cell changes (a write of what a cell already holds
  // changes nothing), so a renderer can skip an unchanged screen. The
  // cursor is not counted: a renderer compares it itself.
  std::uint64_t generation() const { return generation_; }
  const std::array<std::uint8_t, screen_bytes>& bytes() const { return cells_; }

 private:
  // One cell by its linear offset; counts a change only when there is one.
  void set_cell(int offset, std::uint8_t ch, std::uint8_t attribute);
  void line_break();
  void advance_after_char();

  std::array<std::uint8_t, screen_bytes> cells_{};
  std::uint8_t attribute_ = 7;
  int row_ = 1;
  int col_ = 1;
  bool wrap_pending_ = false;
  bool cursor_visible_ = false;
  int cursor_start_ = 6;
  int cursor_end_ = 7;
  std::uint64_t generation_ = 0;
};

}  // namespace kestrave
