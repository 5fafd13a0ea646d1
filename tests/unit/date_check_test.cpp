/*
 * Tables of typed dates are run through date_check, which gives a normalised text and a verdict,
 * and through checked_date_entry, which also gives the reason for a refusal and can be told that
 * the typing was cut short. Each row stands alone, with no state carried from one to the next.
 */
#include <gtest/gtest.h>

#include "student/date_check.hpp"

namespace kestrave {
namespace {

TEST(DateCheck, NormalisesAndTests) {
  const struct {
    const char* input;
    // The text is compared for refused dates too: "/5/84" gives "00/05/84", while input without
    // the two separators, such as "010584", stays as typed. Short parts are filled with zeros and
    // the separators kept, so "1-1-80" gives "01-01-80" and an empty year gives 00.
    const char* text;
    bool valid;
  } cases[] = {
      {"1/5/84", "01/05/84", true},      {"12-25-84", "12-25-84", true},
      {"12/25-84", "12/25-84", true},    {"13/01/84", "13/01/84", false},
      {"01/01/79", "01/01/79", true},    {"02/29/84", "02/29/84", true},
      {"02/29/00", "02/29/00", true},    {"02/29/24", "02/29/24", true},
      {"02/29/85", "02/29/85", false},   {"02/29/26", "02/29/26", false},
      {"02/30/24", "02/30/24", false},   {"02/28/84", "02/28/84", true},
      {"12/23/26", "12/23/26", true},    {"04/31/85", "04/31/85", false},
      {"05/31/85", "05/31/85", true},    {"01/45/84", "01/45/84", false},
      {"00/00/84", "00/00/84", false},   {"01/05/", "01/05/00", true},
      {"1/5/1984", "01/05/198", false},  {"1/5/198", "01/05/198", false},
      {"01/05/084", "01/05/084", false}, {"010584", "010584", false},
      {"1/5/84/", "1/5/84/", false},     {"01.05.84", "01.05.84", false},
      {"/5/84", "00/05/84", false},      {"01/05/4", "01/05/04", true},
      {"7/4/85", "07/04/85", true},      {"", "", false},
      {"\x1b", "\x1b", false},           {"11/31/85", "11/31/85", false},
      {"9/30/99", "09/30/99", true},     {"12-31-79", "12-31-79", true},
      {"1-1-80", "01-01-80", true},      {"01/00/85", "01/00/85", false},
      {"01/31/85", "01/31/85", true},    {"12/32/85", "12/32/85", false},
  };
  // EXPECT rather than ASSERT lets the later rows run after a failure; the input is printed to
  // tell which row failed.
  for (const auto& c : cases) {
    const CheckedDate d = date_check(c.input);
    EXPECT_EQ(d.text, c.text) << c.input;
    EXPECT_EQ(d.valid, c.valid) << c.input;
  }
}

// Every refusal names its reason; a date the calendar could not take (a
// month or a day of 00, a day past the month's end) is refused here.
TEST(DateCheck, RefusalsSayWhy) {
  const struct {
    const char* typed;
    // True when the field dropped characters: "12/23/20" has the same form as the accepted
    // "12/23/26", so only this flag tells them apart.
    bool cut;
    // Years show their century here: 85 reads as 1985, 26 as 2026. An empty reason marks a date
    // that must be accepted.
    const char* reason;
  } cases[] = {
      {"1/5/1984", false, "TYPE THE YEAR IN TWO DIGITS"},
      {"12/23/20", true, "TYPE THE YEAR IN TWO DIGITS"},
      {"2/30/26", false, "FEBRUARY 2026 HAS 28 DAYS"},
      {"2/30/24", false, "FEBRUARY 2024 HAS 29 DAYS"},
      {"4/31/85", false, "APRIL 1985 HAS 30 DAYS"},
      {"1/0/27", false, "JANUARY 2027 HAS 31 DAYS"},
      {"/5/27", false, "THE MONTH IS FROM 1 TO 12"},
      {"13/1/85", false, "THE MONTH IS FROM 1 TO 12"},
      {"", false, "TYPE THE DATE AS MM/DD/YY"},
      {"010585", false, "TYPE THE DATE AS MM/DD/YY"},
      {"12/23/26", false, ""},
  };
  for (const auto& c : cases) {
    const CheckedDate d = checked_date_entry(c.typed, c.cut);
    EXPECT_EQ(d.reason, c.reason) << c.typed;
    EXPECT_EQ(d.valid, std::string(c.reason).empty()) << c.typed;
  }
}

TEST(DateCheck, EntryKeepsEightCharactersAndChecksAgain) {
  // A four-digit year is refused, never cut to the two-digit year 19.
  EXPECT_FALSE(checked_date_entry("1/5/1984").valid);
  // Ten characters passed whole, without the cut flag, must be refused as well.
  EXPECT_FALSE(checked_date_entry("12/23/2026").valid);
  EXPECT_TRUE(checked_date_entry("7/4/85").valid);
  EXPECT_TRUE(checked_date_entry("12/23/26").valid);
  // "12/23/2026" typed into a field of 8 comes as "12/23/20", cut.
  EXPECT_FALSE(checked_date_entry("12/23/20", true).valid);
}

}  // namespace
}  // namespace kestrave
