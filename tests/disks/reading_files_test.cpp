/*
 * Checks how the text of readings and quizzes is converted and how their files are loaded. Files
 * are put in drive A of a fake machine, and the loaders either return the parsed contents or throw
 * a PcError, whose code the tests compare. The conversion tests come first, and the loading tests
 * use fitted_line to state what a loaded line should be.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/fake/fake_machine.hpp"
#include "platform/pc_error.hpp"
#include "readings/reading_files.hpp"

namespace kestrave {
namespace {

// Returns 0 when nothing is thrown, so a load that wrongly succeeds differs from the expected
// error. Any other exception goes through and fails the test. The plain function pointer accepts
// only lambdas without captures, which is why the file names are written inside them.
int failure_code(void (*load)(Drives&), FakeMachine& m) {
  try {
    load(m.drives());
  } catch (const PcError& e) {
    return e.code();
  }
  return 0;
}

TEST(ReadingMarkers, CaretAndTilde) {
  struct Case {
    const char* item;
    const char* converted;
  };
  // Only a caret in first place becomes a space, and only that one, while every tilde becomes a
  // comma.
  const Case cases[] = {
      {"^The end", " The end"},
      {"^^two carets", " ^two carets"},
      {"a^b", "a^b"},
      {"one~ two~~three", "one, two,,three"},
      {"^~", " ,"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(converted(c.item), c.converted) << c.item;
  // The converted text has 8 characters, so 52 spaces fill the line to 60. Longer text is cut at
  // 60.
  EXPECT_EQ(fitted_line(converted("^The end")), " The end" + std::string(52, ' '));
  EXPECT_EQ(fitted_line(std::string(75, 'x')), std::string(60, 'x'));
  EXPECT_EQ(fitted_line(""), std::string(60, ' '));
}

TEST(ReadingMarkers, NumberTexts) {
  // Blanks around a number are allowed but not inside it, D serves as an exponent letter like E,
  // and digits on one side of the point are enough. An exponent needs digits before and after its
  // letter.
  for (const char* yes : {"12", " 12 ", "-3", "+.5", "1.25E+3", "7d2", "0."}) EXPECT_TRUE(is_number_text(yes)) << yes;
  for (const char* no : {"", "abc", "12abc", "1.2.3", "E5", "1E", ".", "1 2"}) EXPECT_FALSE(is_number_text(no)) << no;
}

TEST(OnScreenReading, LoadsHeadAndFittedLinesIntoAnEmptyBuffer) {
  FakeMachine m;
  // L and W on one line; a line with a comma marker and one with a caret.
  m.put_file('A', "r7", "3,9\r\nFirst line of text\r\n^indented~ with a comma\r\n\"quoted, kept whole\"\r\n\x1a");
  const OnScreenReading r = load_on_screen_reading(m.drives(), "r7");
  EXPECT_EQ(r.head.lines, 3);
  EXPECT_EQ(r.head.words, 9);
  EXPECT_EQ(r.text[0], fitted_line("First line of text"));
  EXPECT_EQ(r.text[1], fitted_line(" indented, with a comma"));
  EXPECT_EQ(r.text[2], fitted_line("quoted, kept whole"));
  // Unused lines stay truly empty, unlike a blank line of the reading, which would be 60 spaces.
  for (std::size_t i = 3; i < r.text.size(); ++i) ASSERT_TRUE(r.text[i].empty()) << i;

  // L and W may also stand on lines of their own. Two lines are promised and one is there.
  m.put_file('A', "r8", "2\r\n4\r\none line only\r\n\x1a");
  EXPECT_EQ(failure_code([](Drives& d) { load_on_screen_reading(d, "r8"); }, m), err::input_past_end);
}

TEST(OnScreenReading, AHeadOutOfBoundsFailsBeforeAnyLineIsRead) {
  struct Case {
    const char* head;
    int code;
  };
  // The file holds a single line of text, so a loader that read the lines of "201,10" before
  // checking the count would report input_past_end instead.
  const Case cases[] = {
      {"0,10", err::subscript_out_of_range},   {"-4,10", err::subscript_out_of_range},
      {"201,10", err::subscript_out_of_range}, {"2.5,10", err::subscript_out_of_range},
      {"many,10", err::type_mismatch},         {"12 lines,10", err::type_mismatch},
      {"3,lots", err::type_mismatch},          {"", err::type_mismatch},  // an empty line is an empty item
      {"200,1", err::input_past_end},                                     // in bounds, but the lines are not there
  };
  for (const Case& c : cases) {
    FakeMachine m;
    m.put_file('A', "r1", std::string(c.head) + "\r\na line\r\n\x1a");
    EXPECT_EQ(failure_code([](Drives& d) { load_on_screen_reading(d, "r1"); }, m), c.code) << c.head;
  }
}

TEST(ManualReading, KeepsTheCountAsReadAndItsValue) {
  FakeMachine m;
  m.put_file('A', "r15", " 1250\r\n\x1a");
  const ManualWordCount count = load_manual_word_count(m.drives(), "r15");
  // The leading blank is gone from the text as well as from the value.
  EXPECT_EQ(count.text, "1250");
  EXPECT_EQ(count.value, 1250);

  m.put_file('A', "r16", "about a thousand\r\n\x1a");
  EXPECT_EQ(failure_code([](Drives& d) { load_manual_word_count(d, "r16"); }, m), err::type_mismatch);
  // With nothing before the end-of-file character there is no item at all, which is a different
  // error from an item that is not a number.
  m.put_file('A', "r17", "\x1a");
  EXPECT_EQ(failure_code([](Drives& d) { load_manual_word_count(d, "r17"); }, m), err::input_past_end);
}

TEST(Quiz, LoadsEightyConvertedItemsUnpadded) {
  FakeMachine m;
  std::string text;
  for (int i = 1; i <= 80; ++i) text += i % 8 == 0 ? "3\r\n" : "^item~ " + std::to_string(i) + "\r\n";
  m.put_file('A', "q7-2", text + "\x1a");
  const Quiz quiz = load_quiz(m.drives(), "q7-2");
  // Markers are converted as in readings, but the item is not filled out to 60 characters.
  EXPECT_EQ(quiz[0], " item, 1");
  EXPECT_EQ(quiz[7], "3");
  EXPECT_EQ(quiz[78], " item, 79");

  // The last "3" line is item 80, so cutting there leaves the file one item short.
  m.put_file('A', "q7-1", text.substr(0, text.rfind("3\r\n")) + "\x1a");  // 79 items
  EXPECT_EQ(failure_code([](Drives& d) { load_quiz(d, "q7-1"); }, m), err::input_past_end);
}

}  // namespace
}  // namespace kestrave
