// A student's own reading made into disk files: the wrapping into screen
// lines, the word count, the 200-line bound, the quizzes and the printed
// copy of a reading on paper.
#include "kvdisk/new_reading.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disks/source_error.hpp"

namespace kestrave::kvdisk {
namespace {

using readings_disk::SourceError;

// Builds readings from small texts and checks the exact bytes of the files made, or the place and
// reason of a refusal. A test goes through made when it expects files and through refusal when it
// expects an error; both add the same valid quiz unless given another. Reading 3 is one shown on
// screen, while 13 and 15 are on paper and follow other rules.
std::string block(const std::string& first = "What is asked?", const std::string& answer = "An answer") {
  return "Q: " + first + "\nQ:\nA: " + answer + "\nA: Two\nA: Three\nA: Four\nA: Five\nRIGHT: 3\n";
}

// Puts the block under test first and nine valid ones after it, so the line numbers of a fault in
// it count from the top of the file.
std::string quiz_text(const std::string& first_block = block()) {
  std::string text = first_block;
  for (int i = 1; i < 10; ++i) text += "\n" + block();
  return text;
}

const SourceText quiz{"quiz.txt", quiz_text()};

NewReading made(int number, const std::string& text, const std::vector<SourceText>& quizzes = {quiz}) {
  return make_new_reading(number, {"text.txt", text}, quizzes);
}

// Hands back a copy of the error. If the input is accepted, the test is marked as failed and an
// empty error lets the caller's checks go on.
SourceError refusal(int number, const std::string& text, const std::vector<SourceText>& quizzes = {quiz}) {
  try {
    made(number, text, quizzes);
  } catch (const SourceError& error) {
    return error;
  }
  ADD_FAILURE() << "accepted";
  return SourceError("", 0, "");
}

TEST(NewReading, FillsScreenLinesOfSixtyColumnsAndCountsTheWords) {
  const std::string word29(29, 'a');
  const std::string word30(30, 'b');
  // A paragraph of exactly 60 columns on two source lines, then one that
  // goes past them by one word; a dash alone is no word, a PC letter is.
  const NewReading reading = made(3, word29 + "\n" + word30 + "\n\n" + word29 + " " + word30 +
                                         " c\n\nVoil\xC3\xA0 \xC3\xA0 la \xE2\x80\x94 carte.\n");
  // The head says 6 screen lines and 9 words (2 + 3 + 4, the dash adding none). 29 + 1 + 30
  // columns fill a line of 60 exactly, so the c moves to the next one.
  EXPECT_EQ(reading.files.at("r3"), "6,9\r\n\"" + word29 + " " + word30 + "\"\r\n\"\"\r\n\"" + word29 + " " + word30 +
                                        "\"\r\n\"c\"\r\n\"\"\r\n\"Voil\x85 \x85 la -- carte.\"\r\n\x1a");
  EXPECT_EQ(reading.words, 9u);
  EXPECT_EQ(reading.screen_lines, 6u);
}

TEST(NewReading, AWordLongerThanAScreenLineIsRefusedOnScreenAndPrintedOnPaper) {
  const std::string long_word(64, 'w');  // with "A " more than a printed line of 65
  const std::string text = "Fine.\n\nA " + long_word + " word.\n";
  const SourceError error = refusal(3, text);
  EXPECT_EQ(error.file(), "text.txt");
  EXPECT_EQ(error.line(), 3);
  EXPECT_NE(error.reason().find("longer than a screen line of 60"), std::string::npos) << error.what();

  const NewReading on_paper = made(13, text);
  EXPECT_EQ(on_paper.files.at("r13"), "4\r\n\x1a");
  // "A " and the 64 letters would take 66 columns, and the letters with " word." would take 70, so
  // the long word gets a printed line to itself.
  EXPECT_EQ(on_paper.files.at("r13.txt"), "READING 13 (4 WORDS)\n\nFine.\n\nA\n" + long_word + "\nword.\n");
}

TEST(NewReading, ATextOfMoreThanTwoHundredLinesIsRefusedWithItsCounts) {
  // 100 one-line paragraphs make 199 screen lines; one more makes 201.
  std::string text;
  for (int i = 0; i < 100; ++i) text += "Short.\n\n";
  EXPECT_EQ(made(3, text).screen_lines, 199u);
  const SourceError error = refusal(3, text + "Past the end.\n");
  EXPECT_EQ(error.line(), 201);
  EXPECT_NE(error.reason().find("its 103 words are too many, the 200 lines hold the first 100"), std::string::npos)
      << error.what();
}

TEST(NewReading, ATextWithoutAWordOrWithMoreWordsThanTheTrainerTakesIsRefused) {
  for (const std::string text : {"", "\n\n  \n", "-- ... --\n"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(refusal(3, text).line(), 0);
  }
  std::string words;
  // Number 13 is on paper, so the 200-line bound does not stop this text before the word count
  // meets its own.
  for (int i = 0; i < 99999; ++i) words += "a ";
  EXPECT_EQ(made(13, words).files.at("r13"), "99999\r\n\x1a");
  const SourceError error = refusal(13, words + "a\n");
  EXPECT_EQ(error.reason(), "the word count \"100000\" is not a whole number 1 to 99999 (the trainer's bound)");
}

TEST(NewReading, OneQuizFillsBothQuizFilesAndNoQuizDropsTheOldOnes) {
  const NewReading one = made(3, "Text.\n");
  ASSERT_EQ(one.files.size(), 3u);
  EXPECT_EQ(one.files.at("q3-1"), one.files.at("q3-2"));
  EXPECT_TRUE(one.dropped.empty());

  const NewReading two = made(3, "Text.\n", {quiz, {"other.txt", quiz_text(block("Another?"))}});
  EXPECT_NE(two.files.at("q3-1"), two.files.at("q3-2"));
  EXPECT_TRUE(two.files.at("q3-2").starts_with("\"Another?\"\r\n"));

  const NewReading none = made(3, "Text.\n", {});
  EXPECT_EQ(none.files.size(), 1u);
  EXPECT_EQ(none.dropped, (std::vector<std::string>{"q3-1", "q3-2"}));
}

TEST(NewReading, QuizzesTakeThePcLettersAndKeepTheirRules) {
  // clang-format off
  const NewReading reading =
      made(3, "Text.\n", {{"quiz.txt", quiz_text(block("O\xC3\xB9 est \xE2\x80\x9C" "Bl\xC3\xA9\xE2\x80\x9D ?"))}});
  // clang-format on
  EXPECT_TRUE(reading.files.at("q3-1").starts_with("\"O\x97 est 'Bl\x82' ?\"\r\n")) << reading.files.at("q3-1");

  struct Case {
    const char* what;
    std::string quiz;
    int line;
    int column;
    const char* reason;
  };
  const std::vector<Case> cases = {
      // clang-format off
      {"a character with no place", quiz_text(block("What is \xE2\x88\x9A" "2?")), 1, 12, "U+221A"},
      // clang-format on
      {"a block of seven lines", quiz_text("Q: Asked?\nQ:\nA: 1\nA: 2\nA: 3\nA: 4\nRIGHT: 1\n"), 1, 0, "7 lines"},
      {"an answer too long", quiz_text(block("Asked?", std::string(71, 'a'))), 3, 0, "70"},
      {"two questions", block() + "\n" + block(), 0, 0, "2 question blocks"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SourceError error = refusal(3, "Text.\n", {{"quiz.txt", c.quiz}});
    EXPECT_EQ(error.file(), "quiz.txt");
    EXPECT_EQ(error.line(), c.line);
    EXPECT_EQ(error.column(), c.column);
    EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.what();
  }
}

TEST(NewReading, AReadingOnPaperHasItsWordCountAndItsTextForPrinting) {
  const std::string long_paragraph =
      "This paragraph is long enough to go past the sixty-five columns of a printed line, so it is cut.";
  // clang-format off
  const NewReading reading = made(15, "\xE2\x80\x9C" "Caf\xC3\xA9,\xE2\x80\x9D she said.\n\n" + long_paragraph + "\n");
  // clang-format on
  EXPECT_EQ(reading.files.at("r15"), "22\r\n\x1a");
  // The printed line has 63 characters up to "columns", and " of" would make it 66, past the 65
  // that fit. This copy is in UTF-8, while the screen and quiz files hold the PC's bytes.
  EXPECT_EQ(reading.files.at("r15.txt"),
            "READING 15 (22 WORDS)\n\n'Caf\xC3\xA9,' she said.\n\n"
            "This paragraph is long enough to go past the sixty-five columns\nof a printed line, so it is cut.\n");
  EXPECT_EQ(reading.screen_lines, 0u);
}

}  // namespace
}  // namespace kestrave::kvdisk
