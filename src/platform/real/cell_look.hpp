// How one cell of the PC screen looks on the terminal: the glyph of its
// character byte and, from its attribute byte, the colours and the video
// attributes (bold, reverse, blink) that stand in for what the terminal
// cannot show. Pure, so the look is tested without a terminal.
#pragma once

#include <cstdint>

namespace kestrave {

// How the terminal shows colours: not at all (a monochrome display, or a
// terminal without colours), eight, or sixteen.
enum class ColourMode { none, eight, sixteen };

// The terminal's colour numbers (the ANSI order curses uses); 8 to 15 are
// the bright ones.
namespace terminal_colour {
inline constexpr short black = 0;
inline constexpr short red = 1;
inline constexpr short green = 2;
inline constexpr short yellow = 3;
inline constexpr short blue = 4;
inline constexpr short magenta = 5;
inline constexpr short cyan = 6;
inline constexpr short white = 7;
inline constexpr short bright = 8;
}  // namespace terminal_colour

// The terminal colour of a PC colour number (0-15).
short terminal_colour_of(int pc_colour);

// The colour pair that shows PC foreground fg (0-15, 0-7 with eight colours)
// on PC background bg (0-7); none with ColourMode::none. The normal colour,
// 7 on 0, is curses' own pair 0 (white on black): the terminal's normal
// state after every update, so text in it needs no colour switch at all.
// The other pairs are 1 up.
short colour_pair(ColourMode mode, int fg, int bg);

struct CellLook {
  char32_t glyph = U' ';  // Unicode in a UTF-8 locale, else an ASCII look-alike
  short pair = 0;         // 0: the terminal's own colours
  short foreground = -1;  // the terminal colours of the pair; -1 with no pair
  short background = -1;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  bool operator==(const CellLook&) const = default;
};

// The look of a cell with character byte ch and attribute byte attribute,
// on a terminal with the given colour mode and number of colour pairs, in a
// UTF-8 locale or not.
CellLook cell_look(std::uint8_t ch, std::uint8_t attribute, ColourMode mode, int colour_pairs, bool utf8);

}  // namespace kestrave
