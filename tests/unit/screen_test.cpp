/*
 * Checks the 80 by 25 text screen and its CP437 characters. direct_write puts bytes at a given
 * place with their own attribute, while print and print_line go through the cursor. The generation
 * number tells whether the visible cells changed, which the tests compare before and after a call.
 */
#include <gtest/gtest.h>

#include "platform/cp437.hpp"
#include "platform/screen.hpp"

namespace kestrave {
namespace {

TEST(Screen, AttributesAreBackgroundForegroundAndBlink) {
  EXPECT_EQ(make_attribute(7, 0), 0x07);
  EXPECT_EQ(make_attribute(0, 7), 0x70);
  EXPECT_EQ(make_attribute(15, 0), 0x0F);
  // Foregrounds from 16 up mean blinking: 23 is 16 + 7, so the blink bit 0x80 joins colour 7.
  EXPECT_EQ(make_attribute(23, 0), 0x87);
}

TEST(Screen, DirectWriteRunsOnWithoutClippingAndStopsAtTheEnd) {
  Screen s;
  s.direct_write("abc", 1, 79, 0x70);
  EXPECT_EQ(s.char_at(1, 79), 'a');
  EXPECT_EQ(s.char_at(1, 80), 'b');
  EXPECT_EQ(s.char_at(2, 1), 'c');
  EXPECT_EQ(s.attr_at(2, 1), 0x70);
  s.direct_write("xyz", 25, 79, 7);  // the last byte would lie past the buffer
  EXPECT_EQ(s.char_at(25, 80), 'y');
  const auto before = s.generation();
  s.direct_write("", 5, 5, 7);
  EXPECT_EQ(s.generation(), before);
}

TEST(Screen, AWriteThatChangesNoCellChangesNothing) {
  Screen s;
  s.direct_write("READY", 2, 3, 7);
  s.locate(4, 10);
  s.print("12:00");
  const auto before = s.generation();
  s.direct_write("READY", 2, 3, 7);
  s.locate(4, 10);
  s.print("12:00");
  // Moving or reshaping the cursor touches no cell, so it leaves the generation alone as well.
  s.locate(20, 20);
  s.set_cursor_shape(0, 7);
  s.set_cursor_visible(true);
  EXPECT_EQ(s.generation(), before);
  s.direct_write("READY", 2, 3, 0x70);  // the same letters in another colour
  EXPECT_NE(s.generation(), before);
  const auto after_colour = s.generation();
  s.locate(4, 10);
  s.print("12:01");
  EXPECT_NE(s.generation(), after_colour);
  s.clear();
  const auto cleared = s.generation();
  s.clear();
  EXPECT_EQ(s.generation(), cleared);
}

TEST(Screen, PrintingWrapsAndNeverScrolls) {
  Screen s;
  s.locate(3, 79);
  s.print("abc");
  EXPECT_EQ(s.char_at(3, 80), 'b');
  EXPECT_EQ(s.char_at(4, 1), 'c');
  EXPECT_EQ(s.cursor_row(), 4);
  EXPECT_EQ(s.cursor_col(), 2);

  // A line that fills column 80 takes a single line break.
  s.locate(5, 1);
  // After 80 characters the wrap is still pending, and the line break uses it up. Wrapping at once
  // would put the cursor on row 7 and leave an empty line.
  s.print_line(std::string(80, 'x'));
  EXPECT_EQ(s.cursor_row(), 6);
  EXPECT_EQ(s.cursor_col(), 1);

  s.locate(24, 10);
  s.print_line("end");
  EXPECT_EQ(s.cursor_row(), 25);
  // On the bottom row a line break only returns to column 1; the text stays where it was printed.
  s.print_line("bottom");
  EXPECT_EQ(s.cursor_row(), 25);
  EXPECT_EQ(s.cursor_col(), 1);
  EXPECT_EQ(s.text_at(25, 1, 6), "bottom");
}

TEST(Screen, DumpShowsTheCp437Glyphs) {
  Screen s;
  // Codes below 32, such as \x18, are stored as glyphs here and do not act as controls.
  s.direct_write(std::string("\xdb\xfb\x18\x1a\xc4\xde", 6), 1, 1, 7);
  EXPECT_EQ(s.text_at(1, 1, 6), "█√↑→─▐");
}

}  // namespace
}  // namespace kestrave

namespace kestrave {
namespace {

TEST(Cp437, AsciiLookAlikesForATerminalWithoutUtf8) {
  const struct {
    std::uint8_t ch;
    char ascii;
  } cases[] = {{'A', 'A'}, {130, 'e'}, {142, 'A'}, {164, 'n'}, {165, 'N'}, {219, '#'},
               {196, '-'}, {251, 'V'}, {24, '^'},  {26, '>'},  {201, '+'}, {0, ' '}};
  // Each code maps to exactly one ASCII character, which keeps the columns aligned; code 0 becomes
  // a blank.
  for (const auto& c : cases) EXPECT_EQ(cp437_to_ascii(c.ch), c.ascii) << int(c.ch);
}

}  // namespace
}  // namespace kestrave
