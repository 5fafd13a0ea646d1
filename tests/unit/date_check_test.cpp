#include <gtest/gtest.h>

#include "student/date_check.hpp"

namespace kestrave {
namespace {

TEST(DateCheck, NormalisesAndTests) {
  const struct {
    const char* input;
    const char* text;
    bool valid;
  } cases[] = {
      {"1/5/84", "01/05/84", true},     {"12-25-84", "12-25-84", true},   {"12/25-84", "12/25-84", true},
      {"13/01/84", "13/01/84", false},  {"01/01/79", "01/01/79", false},  {"02/29/84", "02/29/84", false},
      {"02/29/00", "02/29/00", false},  {"02/28/84", "02/28/84", true},   {"04/31/85", "04/31/85", false},
      {"05/31/85", "05/31/85", true},   {"01/45/84", "01/45/84", true},   {"00/00/84", "00/00/84", true},
      {"01/05/", "01/05/00", false},    {"1/5/1984", "01/05/198", true},  {"010584", "010584", false},
      {"1/5/84/", "1/5/84/", false},    {"01.05.84", "01.05.84", false},  {"/5/84", "00/05/84", true},
      {"01/05/4", "01/05/04", false},   {"7/4/85", "07/04/85", true},     {"", "", false},
      {"\x1b", "\x1b", false},          {"11/31/85", "11/31/85", false},  {"9/30/99", "09/30/99", true},
  };
  for (const auto& c : cases) {
    const CheckedDate d = date_check(c.input);
    EXPECT_EQ(d.text, c.text) << c.input;
    EXPECT_EQ(d.valid, c.valid) << c.input;
  }
}

TEST(DateCheck, EntryKeepsEightCharactersAndChecksAgain) {
  EXPECT_FALSE(checked_date_entry("1/5/1984").valid);
  EXPECT_EQ(checked_date_entry("1/5/1984").text, "01/05/19");
  EXPECT_TRUE(checked_date_entry("7/4/85").valid);
}

TEST(FourCharForm, RoundsHalvesAwayFromZeroAndClamps) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "   0"},    {0.4, "   0"},    {-0.4, "   0"},   {0.5, "   1"},   {12.5, "  13"},
      {-12.5, " -13"}, {-0.6, "  -1"},  {250, " 250"},    {9999, "9999"},  {9999.4, "9999"},
      {12000, "9999"}, {-999, "-999"},  {-999.4, "-999"}, {-5000, "-999"}, {35.6, "  36"},
      {130.43478, " 130"},
  };
  for (const auto& c : cases) EXPECT_EQ(four_char_form(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace kestrave
