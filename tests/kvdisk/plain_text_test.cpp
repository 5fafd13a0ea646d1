// A student's UTF-8 text in the PC's characters: the plain forms, the
// PC's letters kept as its bytes, everything else refused at its line and
// column.
#include "disks/plain_text.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disks/source_error.hpp"

namespace kestrave::readings_disk {
namespace {

TEST(PlainText, TypographersFormsBecomePlainAndPcLettersStay) {
  struct Case {
    const char* utf8;
    const char* pc;
  };
  const std::vector<Case> cases = {
      // clang-format off
      {"\xE2\x80\x9CYes,\xE2\x80\x9D she said.", "'Yes,' she said."},  // curly double quotes
      {"It\xE2\x80\x99s \xE2\x80\x98here\xE2\x80\x99", "It's 'here'"},   // curly single quotes
      {"say \"no\"", "say 'no'"},                                          // a straight one too
      {"1990\xE2\x80\x93" "1995", "1990-1995"},                            // en dash
      {"wait\xE2\x80\x94now", "wait--now"},                                // em dash
      {"and so\xE2\x80\xA6", "and so..."},                                 // ellipsis
      {"10\xC2\xA0km", "10 km"},                                           // non-breaking space
      {"a\tb", "a b"},                                                     // a tab is a blank
      {"caf\xC3\xA9 \xC3\xBC\xC3\xB1 Stra\xC3\x9F" "e", "caf\x82 \x81\xA4 Stra\xE1" "e"},  // é ü ñ ß
      {"\xCF\x80 \xCE\xA3\xCF\x83 \xCE\xB1", "\xE3 \xE4\xE5 \xE0"},                         // π Σσ α, past U+00FF
      {"\xEF\xBB\xBFStart", "Start"},                                      // byte order mark
      {"one\r\ntwo\n", "one\r\ntwo\n"},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(pc_text("t.txt", c.utf8), c.pc);
  }
}

TEST(PlainText, RefusesWhatThePcCannotShowAtItsLineAndColumn) {
  struct Case {
    std::string utf8;
    int line;
    int column;
    const char* reason;
  };
  const std::vector<Case> cases = {
      // clang-format off
      {"First line.\nSecond.\nThird \xE2\x98\xBA here.\n", 3, 7, "U+263A"},  // a smiling face
      {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", 1, 5, "U+20AC"},                   // the euro sign after two letters
      {"About ~5 miles.", 1, 7, "'~'"},
      {"Bell\x07", 1, 5, "control character"},
      {"ok\nbad \xC3 byte", 2, 5, "UTF-8"},
      {"\xC0\xAF", 1, 1, "UTF-8"},  // an overlong "/"
      {"\xC2\xAB" "quoted\xC2\xBB", 1, 1, "U+00AB"},  // guillemets are not letters
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    try {
      pc_text("t.txt", c.utf8);
      ADD_FAILURE() << "accepted";
    } catch (const SourceError& error) {
      EXPECT_EQ(error.file(), "t.txt");
      EXPECT_EQ(error.line(), c.line);
      EXPECT_EQ(error.column(), c.column);
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.what();
    }
  }
}

// An own reading is never refused for its characters: a word of another
// alphabet is spelt in Latin letters as one (its letters that the PC has,
// such as Greek alpha, included), a Latin letter the PC lacks in ASCII,
// and what has no form at all is the stand-in; each is counted.
TEST(PlainText, AnOwnReadingSpellsOtherAlphabetsInLatinLetters) {
  struct Case {
    const char* utf8;
    const char* pc;
    std::size_t spelt;
    std::size_t stand_ins;
    std::size_t others;
  };
  const std::vector<Case> cases = {
      // clang-format off
      {"In the beginning was the \xCE\xBB\xCF\x8C\xCE\xB3\xCE\xBF\xCF\x82.",          // λόγος
       "In the beginning was the l\xA2gos.", 5, 0, 0},                               // ó is the PC's
      {"\xD0\xBF\xD1\x80\xD0\xB0\xD0\xB2\xD0\xB4\xD0\xB0, she said", "pravda, she said", 6, 0, 0},  // правда
      {"\xCE\xB1\xCE\xBB\xCE\xAE\xCE\xB8\xCE\xB5\xCE\xB9\xCE\xB1", "aletheia", 7, 0, 0},  // αλήθεια, its α taken with it
      {"\xC5\x81\xC3\xB3" "d\xC5\xBA and caf\xC3\xA9", "L\xA2" "dz and caf\x82", 3, 0, 0},  // Łódź: ó kept, Ł and ź plain
      {"smile \xE2\x98\xBA now", "smile ? now", 1, 1, 0},                                    // no form at all
      {"about ~5 km\x07", "about -5 km ", 0, 0, 2},
      {"caf\xC3\xA9 \xE2\x80\x9Cok\xE2\x80\x9D", "caf\x82 'ok'", 0, 0, 0},                   // nothing to spell
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    Replacements replaced;
    EXPECT_EQ(pc_text("t.txt", c.utf8, replaced), c.pc);
    EXPECT_EQ(replaced.spelt_in_latin, c.spelt);
    EXPECT_EQ(replaced.stand_ins, c.stand_ins);
    EXPECT_EQ(replaced.others, c.others);
  }
}

TEST(PlainText, WhatWasSpeltOtherwiseIsSaid) {
  EXPECT_EQ(replacements_text({}), "");
  EXPECT_EQ(replacements_text({11, 1, 0}),
            "11 characters of other alphabets spelt in Latin letters, 1 character with no form at all shown as '?'");
  Replacements replaced;
  EXPECT_THROW(pc_text("t.txt", "ok\nbad \xC3 byte", replaced), SourceError);  // not UTF-8 is still refused
}

TEST(PlainText, APcTextGoesBackToUtf8ForPrinting) {
  // clang-format off
  EXPECT_EQ(utf8_text("caf\x82 Stra\xE1" "e\n"), "caf\xC3\xA9 Stra\xC3\x9F" "e\n");
  EXPECT_EQ(utf8_text("\xE3 \xE4\xE5 \xE0 \x9F\n"), "\xCF\x80 \xCE\xA3\xCF\x83 \xCE\xB1 \xC6\x92\n");  // π Σσ α ƒ
  // clang-format on
}

}  // namespace
}  // namespace kestrave::readings_disk
