/*
 * Checks how numbers turn into text and back in BASIC's manner. One group of functions prints a
 * value at its natural length for the screen or a file, another squeezes it into a fixed field of
 * four characters, and text_value reads typed text without ever rejecting it.
 */
#include <gtest/gtest.h>

#include "shell/number_form.hpp"

namespace kestrave {
namespace {

TEST(NumberText, PrintsAsBasicPrintsASingle) {
  // Seven significant digits are kept: 1234567 still prints plainly, while 12345678 needs eight
  // and becomes 1.234568E+07. The leading blank stands where a minus sign would go.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, " 0"},
      {1, " 1"},
      {-3, "-3"},
      {250, " 250"},
      {312.5432, " 312.5432"},
      {0.5, " .5"},
      {-0.25, "-.25"},
      {60.001, " 60.001"},
      {10.001, " 10.001"},
      {1234567, " 1234567"},
      {12345678, " 1.234568E+07"},
      {0.001, " .001"},
      {1.0 / 3.0, " .3333333"},
      {2.0 / 3.0, " .6666667"},
      {0.0000001234, " 1.234E-07"},
      {9999.4, " 9999.4"},
      {60000, " 60000"},
  };
  for (const auto& c : cases) EXPECT_EQ(number_text(c.value), c.text) << c.value;
}

TEST(NumberText, StandardFormAddsOneBlankAndFilesDropTheSign) {
  EXPECT_EQ(number_form(53), " 53 ");
  EXPECT_EQ(number_form(-5), "-5 ");
  EXPECT_EQ(file_number_text(312.5432), "312.5432");
  EXPECT_EQ(file_number_text(0.5), ".5");
  EXPECT_EQ(file_number_text(-3), "-3");
}

// Reading stops at the first character that cannot continue the number, and no number at all gives
// 0. So "3e" is 3 because its exponent has no digits, and "- 5" is 0 because a blank follows the
// sign.
TEST(TextValue, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},     {"abc", 0},    {"  42", 42},  {"-5", -5}, {"+7", 7}, {"35.6", 35.6}, {"12abc", 12}, {"1.2.3", 1.2},
      {".5", 0.5}, {"1e3", 1000}, {"2E-1", 0.2}, {"3e", 3},  {"07", 7}, {"- 5", 0},     {"1 2", 1},    {"\x1b", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(text_value(c.text), c.value) << c.text;
}

// The limits are -999 and 9999, the widest values that fit four characters.
TEST(FourCharForm, RoundsHalvesAwayFromZeroAndClamps) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "   0"},      {0.4, "   0"},   {-0.4, "   0"}, {0.5, "   1"},       {12.5, "  13"},  {-12.5, " -13"},
      {-0.6, "  -1"},   {250, " 250"},   {9999, "9999"}, {9999.4, "9999"},    {12000, "9999"}, {-999, "-999"},
      {-999.4, "-999"}, {-5000, "-999"}, {35.6, "  36"}, {130.43478, " 130"},
  };
  for (const auto& c : cases) EXPECT_EQ(four_char_form(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace kestrave
