// The bytes that bring the terminal from what it shows to the screen
// wanted: only the cells that changed, the shortest cursor move between
// them, and the colours and video attributes switched only where they
// differ from the terminal's own state, which is kept from one update to
// the next. Pure: the terminal's control sequences come in TerminalCodes,
// so the bytes are tested without a terminal.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/real/cell_look.hpp"

namespace kestrave {

// The terminal's control sequences (from terminfo); an empty text, or a
// function that gives one, where the terminal has none.
struct TerminalCodes {
  std::string all_off;  // sgr0: attributes and colours back to the terminal's own
  std::string bold;
  std::string reverse;
  std::string blink;
  std::function<std::string(short)> foreground;  // setaf
  std::function<std::string(short)> background;  // setab
  std::function<std::string(int, int)> move;     // cup: row, column from 0
  std::function<std::string(int)> to_column;     // hpa, from 0
  std::function<std::string(int)> left;          // cub, by so many columns
  std::string left_one;                          // cub1
  std::function<std::string(int)> right;         // cuf
  bool ansi_attributes = false;                  // ECMA-48's SGR: one sequence may set all at once
  bool wraps_at_last_cell = false;               // auto margins without the newline glitch: the
                                                 // bottom-right cell would scroll the screen
};

// The codes of a terminal of the ECMA-48 kind (xterm and its kin), for
// tests and for terminals whose terminfo entry says the same.
TerminalCodes ansi_codes();

class CellWriter {
 public:
  explicit CellWriter(TerminalCodes codes) : codes_(std::move(codes)) {}

  // The terminal's size; what it shows is then unknown.
  void resize(int rows, int cols);
  // The terminal was cleared: every cell that blank, the attributes and
  // the cursor unknown.
  void cleared(const CellLook& blank);
  // What the terminal shows, its state and its cursor are unknown (another
  // program used it): the next update writes every cell.
  void forget();

  // The bytes for the looks wanted (row by row from the terminal's top
  // row, 80 to a row; rows past the terminal's are left out), then the
  // cursor's move to where it is wanted (row, column from 0), if it shows.
  std::string update(std::span<const CellLook> looks, int cols_per_row, std::optional<std::pair<int, int>> cursor,
                     bool utf8);

 private:
  struct Pen {
    short foreground = -1;
    short background = -1;
    bool bold = false;
    bool reverse = false;
    bool blink = false;
    bool operator==(const Pen&) const = default;
  };
  std::string update_in_order(std::span<const CellLook> looks, int cols_per_row,
                              std::optional<std::pair<int, int>> cursor, bool utf8, bool bottom_up);
  static Pen pen_of(const CellLook& look);
  static std::pair<int, int> looks_of(const Pen& pen);
  static bool looks_alike(const Pen& a, const Pen& b);
  void set_pen(const Pen& pen, std::string& out);
  void move_to(int row, int col, std::string& out);
  template <typename Wanted>
  void move_over(const Wanted& wanted, int row, int col, std::string& out);
  std::optional<CellLook>& shown_at(int row, int col);
  std::string sgr_from(const Pen& pen) const;

  TerminalCodes codes_;
  int rows_ = 0;
  int cols_ = 0;
  std::vector<std::optional<CellLook>> shown_;  // what each cell shows; nothing when unknown
  std::optional<Pen> pen_;                      // the terminal's attributes, when known
  std::optional<std::pair<int, int>> cursor_;   // where the terminal's cursor is, when known
};

}  // namespace kestrave
