#include "platform/real/cell_writer.hpp"

#include <algorithm>

#include "platform/cp437.hpp"

namespace kestrave {

namespace {

void append_glyph(std::string& out, char32_t c, bool utf8) {
  if (!utf8 || c < 0x80) out += static_cast<char>(c);
  else out += utf8_encode(c);
}

// The SGR parameter of a terminal colour (0-15) in front or behind.
std::string colour_parameter(short colour, bool front) {
  if (colour < 0) return front ? "39" : "49";
  if (colour < 8) return std::to_string((front ? 30 : 40) + colour);
  return std::to_string((front ? 90 : 100) + colour - 8);
}

std::string csi(int n, char final) { return "\x1b[" + std::to_string(n) + final; }

}  // namespace

TerminalCodes ansi_codes() {
  TerminalCodes codes;
  codes.all_off = "\x1b[m";
  codes.bold = "\x1b[1m";
  codes.reverse = "\x1b[7m";
  codes.blink = "\x1b[5m";
  codes.foreground = [](short c) { return "\x1b[" + colour_parameter(c, true) + "m"; };
  codes.background = [](short c) { return "\x1b[" + colour_parameter(c, false) + "m"; };
  codes.move = [](int row, int col) { return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H"; };
  codes.to_column = [](int col) { return csi(col + 1, 'G'); };
  codes.left = [](int n) { return csi(n, 'D'); };
  codes.left_one = "\b";
  codes.right = [](int n) { return csi(n, 'C'); };
  codes.ansi_attributes = true;
  return codes;
}

void CellWriter::resize(int rows, int cols) {
  rows_ = std::max(rows, 0);
  cols_ = std::max(cols, 0);
  forget();
}

void CellWriter::cleared(const CellLook& blank) {
  shown_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), blank);
  pen_.reset();
  cursor_.reset();
}

void CellWriter::forget() {
  shown_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_), std::nullopt);
  pen_.reset();
  cursor_.reset();
}

CellWriter::Pen CellWriter::pen_of(const CellLook& look) {
  return Pen{look.foreground, look.background, look.bold, look.reverse, look.blink};
}

// How a pen looks: its glyph's colour and its ground's, reverse video
// swapping them (the terminal's own colours as colours of their own).
std::pair<int, int> CellWriter::looks_of(const Pen& pen) {
  const int glyph = pen.foreground >= 0 ? pen.foreground : 100;
  const int ground = pen.background >= 0 ? pen.background : 101;
  return pen.reverse ? std::pair{ground, glyph} : std::pair{glyph, ground};
}

bool CellWriter::looks_alike(const Pen& a, const Pen& b) {
  return a.bold == b.bold && a.blink == b.blink && looks_of(a) == looks_of(b);
}

// One SGR sequence from the terminal's pen to the one wanted: all off and
// the wanted parts on, or each part that differs switched by itself,
// whichever is shorter.
std::string CellWriter::sgr_from(const Pen& pen) const {
  std::string fresh = "0";
  if (pen.bold) fresh += ";1";
  if (pen.blink) fresh += ";5";
  if (pen.reverse) fresh += ";7";
  if (pen.foreground >= 0) fresh += ";" + colour_parameter(pen.foreground, true);
  if (pen.background >= 0) fresh += ";" + colour_parameter(pen.background, false);
  if (fresh == "0") fresh.clear();  // ESC [ m: all off
  if (!pen_) return "\x1b[" + fresh + "m";
  std::string changes;
  const auto add = [&changes](const std::string& parameter) { changes += (changes.empty() ? "" : ";") + parameter; };
  if (pen.bold != pen_->bold) add(pen.bold ? "1" : "22");
  if (pen.blink != pen_->blink) add(pen.blink ? "5" : "25");
  if (pen.reverse != pen_->reverse) add(pen.reverse ? "7" : "27");
  if (pen.foreground != pen_->foreground) add(colour_parameter(pen.foreground, true));
  if (pen.background != pen_->background) add(colour_parameter(pen.background, false));
  if (changes.empty()) return {};
  return "\x1b[" + (changes.size() < fresh.size() ? changes : fresh) + "m";
}

void CellWriter::set_pen(const Pen& pen, std::string& out) {
  if (pen_ && looks_alike(*pen_, pen)) return;
  if (codes_.ansi_attributes) {
    // Colours of their own look the same swapped and in reverse video
    // (black on white is white on black reversed): whichever costs less
    // from the terminal's pen. Bold and blink stay as they are, since a
    // terminal may brighten the glyph's colour after the swap.
    Pen chosen = pen;
    std::string sgr = sgr_from(pen);
    if (pen.foreground >= 0 && pen.background >= 0 && !pen.bold && !pen.blink) {
      const Pen swapped{pen.background, pen.foreground, false, !pen.reverse, false};
      const std::string other = sgr_from(swapped);
      if (other.size() < sgr.size()) {
        chosen = swapped;
        sgr = other;
      }
    }
    out += sgr;
    pen_ = chosen;
    return;
  }
  const bool off = !pen_ || (pen_->bold && !pen.bold) || (pen_->blink && !pen.blink) ||
                   (pen_->reverse && !pen.reverse) || (pen_->foreground >= 0 && pen.foreground < 0) ||
                   (pen_->background >= 0 && pen.background < 0);
  const Pen from = off ? Pen{} : *pen_;
  if (off) out += codes_.all_off;
  if (pen.bold && !from.bold) out += codes_.bold;
  if (pen.blink && !from.blink) out += codes_.blink;
  if (pen.reverse && !from.reverse) out += codes_.reverse;
  if (pen.foreground >= 0 && pen.foreground != from.foreground && codes_.foreground)
    out += codes_.foreground(pen.foreground);
  if (pen.background >= 0 && pen.background != from.background && codes_.background)
    out += codes_.background(pen.background);
  pen_ = pen;
}

// The shortest of the moves the terminal has: to the row and column, to
// the column on the same row, or left or right by so many.
void CellWriter::move_to(int row, int col, std::string& out) {
  if (cursor_ && *cursor_ == std::pair{row, col}) return;
  std::string best = codes_.move ? codes_.move(row, col) : std::string();
  const auto consider = [&best](const std::string& move) {
    if (!move.empty() && (best.empty() || move.size() < best.size())) best = move;
  };
  if (cursor_ && cursor_->first == row) {
    const int by = col - cursor_->second;
    if (codes_.to_column) consider(codes_.to_column(col));
    if (by == -1) consider(codes_.left_one);
    if (by < 0 && codes_.left) consider(codes_.left(-by));
    if (by > 0 && codes_.right) consider(codes_.right(by));
  }
  out += best;
  cursor_ = std::pair{row, col};
}

// The move to a cell, or, where it costs less, the cells between the
// cursor and it written again: unchanged ones, in the terminal's pen.
template <typename Wanted>
void CellWriter::move_over(const Wanted& wanted, int row, int col, std::string& out) {
  if (cursor_ && cursor_->first == row && cursor_->second < col && pen_) {
    std::string gap;
    for (int g = cursor_->second; g < col; ++g) {
      const CellLook between = wanted(row, g);
      if (!looks_alike(pen_of(between), *pen_) || between.glyph >= 0x80 || shown_at(row, g) != between) {
        gap.clear();
        break;
      }
      gap += static_cast<char>(between.glyph);
    }
    std::string move;
    const std::optional<std::pair<int, int>> at = cursor_;
    move_to(row, col, move);
    cursor_ = at;
    if (!gap.empty() && gap.size() <= move.size()) {
      out += gap;
      cursor_ = std::pair{row, col};
      return;
    }
  }
  move_to(row, col, out);
}

std::optional<CellLook>& CellWriter::shown_at(int row, int col) {
  return shown_[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)];
}

// The rows written from the top down or from the bottom up, whichever
// costs less (the order decides how often the colours switch); on a tie
// from the bottom up, so that the update ends near the prompt line and
// the menu bar, where the next key most often changes a cell.
std::string CellWriter::update(std::span<const CellLook> looks, int cols_per_row,
                               std::optional<std::pair<int, int>> cursor, bool utf8) {
  CellWriter top_down = *this;
  const std::string down = top_down.update_in_order(looks, cols_per_row, cursor, utf8, false);
  std::string up = update_in_order(looks, cols_per_row, cursor, utf8, true);
  if (down.size() < up.size()) {
    *this = std::move(top_down);
    return down;
  }
  return up;
}

std::string CellWriter::update_in_order(std::span<const CellLook> looks, int cols_per_row,
                                        std::optional<std::pair<int, int>> cursor, bool utf8, bool bottom_up) {
  std::string out;
  if (cols_per_row <= 0) return out;
  const int rows = std::min(rows_, static_cast<int>(looks.size()) / cols_per_row);
  const int cols = std::min(cols_, cols_per_row);
  const auto wanted = [&](int r, int c) {
    return looks[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols_per_row) + static_cast<std::size_t>(c)];
  };
  for (int i = 0; i < rows; ++i) {
    const int r = bottom_up ? rows - 1 - i : i;
    for (int c = 0; c < cols; ++c) {
      const CellLook look = wanted(r, c);
      if (shown_at(r, c) == look) continue;
      if (codes_.wraps_at_last_cell && r == rows_ - 1 && c == cols_ - 1) continue;
      move_over(wanted, r, c, out);
      set_pen(pen_of(look), out);
      append_glyph(out, look.glyph, utf8);
      shown_at(r, c) = look;
      // Past the last column the cursor waits to wrap: where it is then
      // differs from one terminal to another.
      if (c + 1 < cols_) cursor_ = std::pair{r, c + 1};
      else cursor_.reset();
    }
  }
  if (cursor && cursor->first < rows && cursor->second < cols) move_over(wanted, cursor->first, cursor->second, out);
  return out;
}

}  // namespace kestrave
