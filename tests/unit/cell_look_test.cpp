// The look of a screen cell on the terminal: character and attribute bytes
// in, glyph, colours and video attributes out.
#include "platform/real/cell_look.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace kestrave {

// googletest finds this through the namespace of its argument, so it stands in kestrave itself:
// inside the unnamed namespace below, that lookup would miss it. The glyph is printed in hex as a
// plain number, and std::dec follows at once so that the pair and the colours stay decimal.
void PrintTo(const CellLook& l, std::ostream* os) {
  *os << "{U+" << std::hex << static_cast<unsigned>(l.glyph) << std::dec << ", pair " << l.pair << ", " << l.foreground
      << " on " << l.background << (l.bold ? ", bold" : "") << (l.reverse ? ", reverse" : "")
      << (l.blink ? ", blink" : "") << "}";
}

namespace {

namespace tc = terminal_colour;
constexpr ColourMode mono = ColourMode::none;
constexpr ColourMode eight = ColourMode::eight;
constexpr ColourMode sixteen = ColourMode::sixteen;

struct LookCase {
  const char* name;
  std::uint8_t ch;
  // The low four bits are the PC foreground, the next three the background, and the top bit is
  // blink: 0x14 is 4 on 1, and 0x87 is 7 on 0, blinking.
  std::uint8_t attribute;
  ColourMode mode;
  bool utf8;
  // The expected pair is numbered from the PC colours, while the two colour fields hold the
  // terminal's own numbers. In sixteen colours the pair is background * 16 + foreground + 1, so
  // 0x14 gives 16 + 4 + 1 = 21. In eight colours the bright bit is left out and the factor is 8,
  // so 0x70 gives 7 * 8 + 0 + 1 = 57.
  CellLook look;
};

// Sixteen foregrounds on eight backgrounds need pair numbers up to 128, so with this count no row
// of the tables falls back for want of a pair.
constexpr int all_pairs = 256;

// {glyph, pair, foreground, background, bold, reverse, blink}. The normal
// colour, 7 on 0, is curses' pair 0.
const std::vector<LookCase> colour_cases = {
    {"normal text", 'A', 0x07, sixteen, true, {U'A', 0, tc::white, tc::black, false, false, false}},
    {"reverse video", 'M', 0x70, sixteen, true, {U'M', 113, tc::black, tc::white, false, false, false}},
    {"bright field text", 'x', 0x0F, sixteen, true, {U'x', 16, 15, tc::black, false, false, false}},
    {"blinking text", '*', 0x87, sixteen, true, {U'*', 0, tc::white, tc::black, false, false, true}},
    {"PC blue is the terminal's blue", 'b', 0x01, sixteen, true, {U'b', 2, tc::blue, tc::black, false, false, false}},
    {"PC red on blue", 'r', 0x14, sixteen, true, {U'r', 21, tc::red, tc::blue, false, false, false}},
    {"PC brown is yellow", 'y', 0x26, sixteen, true, {U'y', 39, tc::yellow, tc::green, false, false, false}},
    {"PC cyan on magenta", 'c', 0x53, sixteen, true, {U'c', 84, tc::cyan, tc::magenta, false, false, false}},
    {"PC yellow is the bright yellow", 'Y', 0x0E, sixteen, true, {U'Y', 15, 11, tc::black, false, false, false}},
    {"fg = bg: a blank", 'A', 0x00, sixteen, true, {U' ', 0, tc::white, tc::black, false, false, false}},
    {"fg = bg, light", 219, 0x77, sixteen, true, {U' ', 113, tc::black, tc::white, false, false, false}},
    {"fg = bg, blinking", 'A', 0x80, sixteen, true, {U' ', 0, tc::white, tc::black, false, false, true}},
    {"eight colours: bright as bold", 'x', 0x0F, eight, true, {U'x', 0, tc::white, tc::black, true, false, false}},
    {"eight colours: reverse video", 'M', 0x70, eight, true, {U'M', 57, tc::black, tc::white, false, false, false}},
    {"eight colours: bright blue", 'b', 0x09, eight, true, {U'b', 2, tc::blue, tc::black, true, false, false}},
    {"eight colours: blink", '*', 0x87, eight, true, {U'*', 0, tc::white, tc::black, false, false, true}},
};

// Without colours the pair stays 0 and both colours -1, so the attribute shows only in the flags.
// 0x1E has background 1, which is enough for reverse, and foreground 14, whose bright bit gives
// bold. Equal colours still blank the character, and 0x77 keeps its reverse.
const std::vector<LookCase> mono_cases = {
    {"normal text", 'A', 0x07, mono, true, {U'A', 0, -1, -1, false, false, false}},
    {"reverse video", 'M', 0x70, mono, true, {U'M', 0, -1, -1, false, true, false}},
    {"bright as bold", 'x', 0x0F, mono, true, {U'x', 0, -1, -1, true, false, false}},
    {"blinking text", '*', 0x87, mono, true, {U'*', 0, -1, -1, false, false, true}},
    {"any light background reversed", 'a', 0x1E, mono, true, {U'a', 0, -1, -1, true, true, false}},
    {"fg = bg: a blank", 'A', 0x00, mono, true, {U' ', 0, -1, -1, false, false, false}},
    {"fg = bg, light", 'A', 0x77, mono, true, {U' ', 0, -1, -1, false, true, false}},
};

// The CP437 glyphs of the screens, and their look-alikes outside UTF-8.
const std::vector<LookCase> glyph_cases = {
    {"full block", 219, 0x07, mono, true, {U'\u2588', 0, -1, -1, false, false, false}},
    {"full block in ASCII", 219, 0x07, mono, false, {U'#', 0, -1, -1, false, false, false}},
    {"frame sides", 222, 0x07, mono, true, {U'\u2590', 0, -1, -1, false, false, false}},
    {"frame sides in ASCII", 221, 0x07, mono, false, {U'|', 0, -1, -1, false, false, false}},
    {"frame top", 223, 0x07, mono, true, {U'\u2580', 0, -1, -1, false, false, false}},
    {"frame top in ASCII", 223, 0x07, mono, false, {U'-', 0, -1, -1, false, false, false}},
    {"rule", 196, 0x07, mono, true, {U'\u2500', 0, -1, -1, false, false, false}},
    {"rule in ASCII", 196, 0x07, mono, false, {U'-', 0, -1, -1, false, false, false}},
    {"check mark", 251, 0x07, mono, true, {U'\u221A', 0, -1, -1, false, false, false}},
    {"check mark in ASCII", 251, 0x07, mono, false, {U'V', 0, -1, -1, false, false, false}},
    {"arrows", 27, 0x70, mono, true, {U'\u2190', 0, -1, -1, false, true, false}},
    {"arrows in ASCII", 26, 0x70, mono, false, {U'>', 0, -1, -1, false, true, false}},
    {"plain letters as they are", 'Q', 0x07, mono, false, {U'Q', 0, -1, -1, false, false, false}},
    {"the NUL byte as a blank", 0, 0x07, mono, false, {U' ', 0, -1, -1, false, false, false}},
};

void check(const std::vector<LookCase>& cases) {
  for (const LookCase& c : cases) {
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch; the name tells which
    // row failed.
    EXPECT_EQ(cell_look(c.ch, c.attribute, c.mode, all_pairs, c.utf8), c.look) << c.name;
  }
}

TEST(CellLook, ColoursOfSixteenAndOfEight) { check(colour_cases); }

TEST(CellLook, MonochromeUsesReverseBoldAndBlink) { check(mono_cases); }

// The rows are all monochrome, so colour pairs play no part in them. The arrow rows use 0x70 to
// show that reverse is kept when the glyph is replaced.
TEST(CellLook, GlyphsInUtf8AndInAscii) { check(glyph_cases); }

TEST(CellLook, APairTheTerminalLacksIsABlankOnTheBackground) {
  // With 64 pairs, the eight-colour pair 64 (white on white) is missing:
  // bright white on white is drawn as a blank in black on white.
  EXPECT_EQ(cell_look('A', 0x7F, eight, 64, true), (CellLook{U' ', 57, tc::black, tc::white, true, false, false}));
  // Black on white is pair 57, which 64 pairs still hold, so the letter is drawn.
  EXPECT_EQ(cell_look('A', 0x70, eight, 64, true), (CellLook{U'A', 57, tc::black, tc::white, false, false, false}));
  // With one pair more the numbers run from 0 to 64, so pair 64 can be used and the letter is
  // kept, white on white and bold.
  EXPECT_EQ(cell_look('A', 0x7F, eight, 65, true), (CellLook{U'A', 64, tc::white, tc::white, true, false, false}));
}

}  // namespace
}  // namespace kestrave
