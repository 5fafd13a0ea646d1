// The bytes of a screen update: only the cells that changed, the shortest
// move between them, and the terminal's colours kept from one update to
// the next, so that a key costs the bytes of the cells it changes.
#include "platform/real/cell_writer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrave {
namespace {

constexpr int rows = 25;
constexpr int cols = 80;

// A PC screen of character and attribute bytes, as the terminal shows it
// with sixteen colours in a UTF-8 locale.
struct PcScreen {
  std::vector<std::uint8_t> ch = std::vector<std::uint8_t>(rows * cols, ' ');
  std::vector<std::uint8_t> attribute = std::vector<std::uint8_t>(rows * cols, 0x07);
  void put(int row, int col, const std::string& text, std::uint8_t attr) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      ch[static_cast<std::size_t>(row * cols + col) + i] = static_cast<std::uint8_t>(text[i]);
      attribute[static_cast<std::size_t>(row * cols + col) + i] = attr;
    }
  }
  std::vector<CellLook> looks() const {
    std::vector<CellLook> out;
    for (std::size_t i = 0; i < ch.size(); ++i)
      out.push_back(cell_look(ch[i], attribute[i], ColourMode::sixteen, 256, true));
    return out;
  }
};

struct Writer {
  explicit Writer(TerminalCodes codes = ansi_codes()) : writer(std::move(codes)) {
    writer.resize(rows, cols);
    writer.cleared(cell_look(' ', 0x07, ColourMode::sixteen, 256, true));
  }
  std::string update(const PcScreen& screen, std::optional<std::pair<int, int>> cursor = std::nullopt) {
    const std::vector<CellLook> looks = screen.looks();
    return writer.update(looks, cols, cursor, true);
  }
  CellWriter writer;
};

TEST(CellWriter, ATypedCharacterCostsItsCellAndNoResetAfterIt) {
  PcScreen screen;
  screen.put(1, 2, "PLEASE ENTER TODAY'S DATE?(MM/DD/YY)", 0x07);
  Writer w;
  // The terminal's pen is not known after it was cleared: set whole once.
  // The blank after the prompt is cheaper written than moved over.
  EXPECT_EQ(w.update(screen, std::pair{1, 39}), "\x1b[2;3H\x1b[0;37;40mPLEASE ENTER TODAY'S DATE?(MM/DD/YY) ");
  // The field's colour, 15 on 0, set once (only the glyph's colour
  // differs); the cursor goes on by itself.
  screen.put(1, 39, "1", 0x0F);
  EXPECT_EQ(w.update(screen, std::pair{1, 40}), "\x1b[97m1");
  screen.put(1, 40, "2", 0x0F);
  EXPECT_EQ(w.update(screen, std::pair{1, 41}), "2");
  // Backspace: the cell blanked in the field's colour, the cursor left on it.
  screen.put(1, 40, " ", 0x0F);
  EXPECT_EQ(w.update(screen, std::pair{1, 40}), "\b \b");
  // Nothing changed: nothing sent.
  EXPECT_EQ(w.update(screen, std::pair{1, 40}), "");
}

TEST(CellWriter, AMenuMoveSwitchesTheColoursOnceEachWay) {
  PcScreen screen;
  screen.put(1, 2, " SKILLS ", 0x70);
  screen.put(1, 12, " DRILLS ", 0x07);
  Writer w;
  w.update(screen);
  screen.put(1, 2, " SKILLS ", 0x07);
  screen.put(1, 12, " DRILLS ", 0x70);
  // The first update left 7 on 0 as 0 on 7 in reverse video, the shorter
  // switch from the highlight. Back to the old title's column, its letters
  // in that pen; the two unchanged blanks written again rather than moved
  // over; reverse video off for the highlight, the new title: 27 bytes.
  EXPECT_EQ(w.update(screen), "\x1b[3G SKILLS   \x1b[27m DRILLS ");
  // And back: the highlight's pen is kept, so the old title needs no
  // colours; the blanks in another pen are moved over.
  screen.put(1, 2, " SKILLS ", 0x70);
  screen.put(1, 12, " DRILLS ", 0x07);
  EXPECT_EQ(w.update(screen), "\x1b[3G SKILLS \x1b[2C\x1b[7m DRILLS ");
}

// A pull-down move changes two rows: they are written in the order that
// switches the colours less, and on a tie from the bottom up, so that the
// update ends nearer the menu bar.
TEST(CellWriter, RowsGoInTheOrderThatSwitchesTheColoursLess) {
  PcScreen screen;
  screen.put(3, 28, " Push Down Drill ", 0x70);
  screen.put(4, 28, " Push Up Drill   ", 0x07);
  screen.put(1, 2, "X", 0x07);
  Writer w;
  w.update(screen);
  // The terminal's pen is now 7 on 0 (the X, written last).
  screen.put(3, 28, " Push Down Drill ", 0x07);
  screen.put(4, 28, " Push Up Drill   ", 0x70);
  EXPECT_EQ(w.update(screen), "\x1b[4;29H Push Down Drill \x1b[5;29H\x1b[7m Push Up Drill   ");
  // Two rows in the same colours: from the bottom up.
  screen.put(6, 28, "Eye", 0x07);
  screen.put(7, 28, "Ear", 0x07);
  EXPECT_EQ(w.update(screen), "\x1b[8;29H\x1b[27mEar\x1b[7;29HEye");
}

TEST(CellWriter, WhatTheTerminalShowsIsForgottenAfterAnotherProgram) {
  PcScreen screen;
  screen.put(0, 0, "AB", 0x1E);
  Writer w;
  EXPECT_EQ(w.update(screen), "\x1b[1;1H\x1b[0;93;44mAB");
  w.writer.forget();
  // Every cell again, row by row, from a full reset of the attributes.
  const std::string again = w.update(screen);
  EXPECT_TRUE(again.starts_with("\x1b[1;1H\x1b[0;93;44mAB\x1b[37;40m ")) << again;
  EXPECT_NE(again.find("\x1b[25;1H" + std::string(80, ' ')), std::string::npos);
  EXPECT_EQ(w.update(screen), "");
}

TEST(CellWriter, TheBottomRightCellIsLeftAloneWhereItWouldScroll) {
  TerminalCodes codes = ansi_codes();
  codes.wraps_at_last_cell = true;
  PcScreen screen;
  screen.put(24, 78, "XY", 0x07);
  Writer w(codes);
  EXPECT_EQ(w.update(screen), "\x1b[25;79H\x1b[0;37;40mX");
  Writer xterm;
  EXPECT_EQ(xterm.update(screen), "\x1b[25;79H\x1b[0;37;40mXY");
}

// A terminal whose attributes are not ECMA-48's gets its own sequences:
// all off before anything is switched off, and only what goes on.
TEST(CellWriter, OtherTerminalsGetTheirOwnSequences) {
  TerminalCodes codes;
  codes.all_off = "<off>";
  codes.bold = "<bold>";
  codes.reverse = "<rev>";
  codes.blink = "<blink>";
  codes.move = [](int row, int col) { return "<" + std::to_string(row) + "," + std::to_string(col) + ">"; };
  PcScreen screen;
  screen.put(3, 5, "A", 0x70);
  screen.put(3, 6, "B", 0x07);
  CellWriter writer(codes);
  writer.resize(rows, cols);
  writer.cleared(cell_look(' ', 0x07, ColourMode::none, 0, false));
  std::vector<CellLook> looks;
  for (std::size_t i = 0; i < screen.ch.size(); ++i)
    looks.push_back(cell_look(screen.ch[i], screen.attribute[i], ColourMode::none, 0, false));
  EXPECT_EQ(writer.update(looks, cols, std::nullopt, false), "<3,5><off><rev>A<off>B");
  screen.put(3, 7, "C", 0x70);
  looks.clear();
  for (std::size_t i = 0; i < screen.ch.size(); ++i)
    looks.push_back(cell_look(screen.ch[i], screen.attribute[i], ColourMode::none, 0, false));
  EXPECT_EQ(writer.update(looks, cols, std::nullopt, false), "<rev>C");
}

}  // namespace
}  // namespace kestrave
