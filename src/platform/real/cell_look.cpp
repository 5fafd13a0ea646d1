#include "platform/real/cell_look.hpp"

#include <array>

#include "platform/cp437.hpp"

namespace kestrave {

namespace {

// PC colour number 0-7 as the terminal colour of the same look.
constexpr std::array<short, 8> pc_to_terminal = {
    terminal_colour::black, terminal_colour::blue,    terminal_colour::green,  terminal_colour::cyan,
    terminal_colour::red,   terminal_colour::magenta, terminal_colour::yellow, terminal_colour::white};

}  // namespace

short terminal_colour_of(int pc_colour) {
  return static_cast<short>(pc_to_terminal[static_cast<std::size_t>(pc_colour & 7)] +
                            (pc_colour >= 8 ? terminal_colour::bright : 0));
}

short colour_pair(ColourMode mode, int fg, int bg) {
  if (fg == 7 && bg == 0) return 0;
  switch (mode) {
    case ColourMode::sixteen: return static_cast<short>(1 + bg * 16 + fg);
    case ColourMode::eight: return static_cast<short>(1 + bg * 8 + fg);
    case ColourMode::none: break;
  }
  return 0;
}

CellLook cell_look(std::uint8_t ch, std::uint8_t attribute, ColourMode mode, int colour_pairs, bool utf8) {
  const int fg = attribute & 15;
  const int bg = (attribute >> 4) & 7;
  CellLook look;
  look.blink = (attribute & 0x80) != 0;
  // A glyph in the colour of its background cannot be seen on a PC: draw a
  // blank, which needs no colour pair of its own.
  int shown_fg = fg;
  if (fg == bg) {
    ch = ' ';
    shown_fg = bg == 0 ? 7 : 0;
  }
  switch (mode) {
    case ColourMode::none:  // a monochrome display: light background reversed, bright bold
      look.reverse = bg != 0;
      look.bold = shown_fg >= 8;
      break;
    case ColourMode::sixteen:
      look.pair = colour_pair(mode, shown_fg, bg);
      look.foreground = terminal_colour_of(shown_fg);
      look.background = terminal_colour_of(bg);
      break;
    case ColourMode::eight:  // the bright foregrounds as bold
      look.bold = shown_fg >= 8;
      shown_fg &= 7;
      if (colour_pair(mode, shown_fg, bg) >= colour_pairs) {
        // A pair the terminal has no room for: a blank on the background.
        ch = ' ';
        shown_fg = bg == 0 ? 7 : 0;
      }
      look.pair = colour_pair(mode, shown_fg, bg);
      look.foreground = terminal_colour_of(shown_fg);
      look.background = terminal_colour_of(bg);
      break;
  }
  look.glyph = utf8 ? cp437_to_unicode(ch) : static_cast<char32_t>(static_cast<unsigned char>(cp437_to_ascii(ch)));
  return look;
}

}  // namespace kestrave
