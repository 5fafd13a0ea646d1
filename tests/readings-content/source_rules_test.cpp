// The generator's rules on small sources: how readings are cut into screen
// lines, the exact bytes it writes, that the trainer's own loaders read
// back exactly the writer's text, and every source it must refuse, named
// by file and line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disks/disk_files.hpp"
#include "disks/manual_fragment.hpp"
#include "disks/quiz_source.hpp"
#include "disks/reading_source.hpp"
#include "disks/readings_disk.hpp"
#include "disks/screen_lines.hpp"
#include "disks/source_error.hpp"
#include "readings/reading_files.hpp"
#include "shell/item_file.hpp"
#include "temporary_folder.hpp"

namespace kestrave::readings_disk {
namespace {

std::string reading_text(const std::vector<std::string>& paragraphs) {
  std::string text = "TITLE: A Test\n";
  for (const auto& paragraph : paragraphs) text += "\n" + paragraph + "\n";
  return text;
}

// Parsing and line filling both run here, so a refusal from either step reaches the caller as a
// SourceError naming r01.txt.
std::vector<std::string> lines_of(const std::string& text) {
  return screen_lines(parse_reading_source("r01.txt", text));
}

std::string block(const std::string& first = "What is asked?", const std::string& right = "3",
                  const std::string& answer = "An answer") {
  return "Q: " + first + "\nQ:\nA: " + answer + "\nA: Two\nA: Three\nA: Four\nA: Five\nRIGHT: " + right + "\n";
}

// An empty line stands between blocks but not before the first or after the last, so each block
// starts 9 lines after the one before it.
std::string quiz_text(int blocks) {
  std::string text;
  for (int i = 0; i < blocks; ++i) text += (i > 0 ? "\n" : "") + block();
  return text;
}

TEST(ScreenLines, FillsLinesToSixtyCharactersAndMarksParagraphBreaks) {
  const std::string word29(29, 'a');
  const std::string word30(30, 'b');
  // 29 + 1 + 30 characters fill the first line exactly. Adding a blank and the c would make 62, so
  // c moves on and is joined by d from the next source line.
  const auto lines = lines_of(reading_text({word29 + " " + word30 + " c\nd", "Second paragraph."}));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], word29 + " " + word30);  // exactly 60 characters
  EXPECT_EQ(lines[1], "c d");                  // a paragraph on two source lines is one text
  EXPECT_EQ(lines[2], "");                     // the break between paragraphs
  EXPECT_EQ(lines[3], "Second paragraph.");    // and no empty line after the last one
}

TEST(ScreenLines, HoldsAtMostTwoHundredLines) {
  // 100 one-line paragraphs make 199 lines; one more makes 201.
  std::vector<std::string> paragraphs(100, "Short.");
  // The breaks count as lines too: 100 lines of text and 99 empty ones between them.
  EXPECT_EQ(lines_of(reading_text(paragraphs)).size(), 199u);
  paragraphs.push_back("Past the end.");
  try {
    lines_of(reading_text(paragraphs));
    FAIL() << "a reading of 201 lines was accepted";
  } catch (const SourceError& error) {
    EXPECT_EQ(error.line(), 203);  // the title, its empty line, then 2 lines per paragraph
    EXPECT_NE(error.reason().find("200"), std::string::npos);
  }
}

TEST(DiskFiles, WritesTheRecordFormTheTrainerReads) {
  const auto reading = parse_reading_source("r01.txt", "TITLE: T\n\nOne, two.\n\nThree\nfour.\n");
  // The head gives 3 lines, the empty break included, and 4 words. Commas in the text are stored
  // as tildes, and the loader turns them back, which is why a source may not contain a tilde of
  // its own.
  EXPECT_EQ(on_screen_reading_file(screen_lines(reading), word_count(reading)),
            "3,4\r\n\"One~ two.\"\r\n\"\"\r\n\"Three four.\"\r\n\x1a");
  EXPECT_EQ(manual_reading_file(1250), "1250\r\n\x1a");
  EXPECT_EQ(reading_file_name(7), "r7");
  EXPECT_EQ(quiz_file_name(15, 2), "q15-2");
  // Source names pad the reading number to two digits, while names on the disk do not: r07.txt
  // becomes r7.
  EXPECT_EQ(reading_source_name(7), "r07.txt");
  EXPECT_EQ(quiz_source_name(15, 2), "q15-2.txt");
}

TEST(DiskFiles, TheTrainersLoadersGetBackExactlyTheWritersText) {
  const auto reading = parse_reading_source("r01.txt", reading_text({"Commas, commas, and more,commas here."}));
  ItemReader reading_reader(on_screen_reading_file(screen_lines(reading), word_count(reading)));
  const OnScreenReading loaded = read_on_screen_reading(reading_reader);
  EXPECT_EQ(loaded.head.lines, 1);
  // Words are parted by blanks alone, so "more,commas" counts as one.
  EXPECT_EQ(loaded.head.words, 5);
  // The loader brings each line to the full screen width, so the expected text has to pass through
  // fitted_line as well.
  EXPECT_EQ(loaded.text[0], fitted_line("Commas, commas, and more,commas here."));
  EXPECT_TRUE(reading_reader.at_end());

  // One blank after the label belongs to the label; blanks beyond it are text. The second question
  // line therefore keeps two of its three blanks, and "Trailing " keeps the one at its end.
  std::string text =
      "Q: Where, and when?\nQ:   two blanks, then this\nA: a ^caret is kept\nA: a,b,,c\n"
      "A: Trailing \nA: 4\nA: 5\nRIGHT: 2\n";
  // Nine plain blocks bring the quiz to the ten it must have.
  for (int i = 1; i < 10; ++i) text += "\n" + block();
  ItemReader quiz_reader(quiz_file(parse_quiz_source("q01-1.txt", text)));
  const Quiz quiz = read_quiz(quiz_reader);
  EXPECT_EQ(quiz[0], "Where, and when?");
  EXPECT_EQ(quiz[1], "  two blanks, then this");
  EXPECT_EQ(quiz[2], "a ^caret is kept");
  EXPECT_EQ(quiz[3], "a,b,,c");
  EXPECT_EQ(quiz[4], "Trailing ");
  EXPECT_EQ(quiz[7], "2");
  // Items run on from block to block, eight to each, so the second block starts at item 8.
  EXPECT_EQ(quiz[8 + 1], "");  // an empty second question line
  EXPECT_TRUE(quiz_reader.at_end());
}

struct Refusal {
  const char* what;
  std::string text;
  // A value of 0 means that the refusal concerns the source as a whole and no single line.
  int line;
  // A part of the expected reason, not its full wording.
  const char* reason;
};

TEST(SourceRules, ReadingsThatBreakARuleAreRefusedAtTheirLine) {
  // The caret case is refused at its source line although "See ^this." would fit on one screen
  // line, so the caret would not have opened a line there.
  const std::vector<Refusal> cases = {
      {"no title line", "Title\n\nText.\n", 1, "TITLE"},
      {"an empty title", "TITLE:  \n\nText.\n", 1, "title"},
      {"no empty line under the title", "TITLE: T\nText.\n", 2, "empty"},
      {"no text", "TITLE: T\n\n\n", 0, "no text"},
      {"a double quote", "TITLE: T\n\nFine.\nShe said \"no\".\n", 4, "double quote"},
      {"a tilde", "TITLE: T\n\nAbout ~5 miles.\n", 3, "'~'"},
      {"a letter outside ASCII", "TITLE: T\n\nCaf\xc3\xa9.\n", 3, "ASCII"},
      {"a tab", "TITLE: T\n\nOne\ttwo.\n", 3, "tab"},
      {"a word that would open a line with a caret", "TITLE: T\n\nSee\n^this.\n", 4, "'^'"},
      {"a word longer than a screen line", "TITLE: T\n\nOk.\n" + std::string(61, 'w') + "\n", 4, "60"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      lines_of(c.text);
      // ADD_FAILURE lets the remaining cases run, where FAIL would end the test at the first
      // source wrongly accepted.
      ADD_FAILURE() << "accepted";
    } catch (const SourceError& error) {
      EXPECT_EQ(error.file(), "r01.txt");
      EXPECT_EQ(error.line(), c.line);
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.what();
    }
  }
}

TEST(SourceRules, QuizzesThatBreakARuleAreRefusedAtTheirLine) {
  // In quiz_text(10) block b (from 0) starts at line 9b + 1.
  const auto with_block = [](int index, const std::string& replacement) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += (i > 0 ? "\n" : "") + (i == index ? replacement : block());
    return text;
  };
  // One answer short: seven lines in place of eight.
  const std::string missing_answer = "Q: Asked?\nQ:\nA: 1\nA: 2\nA: 3\nA: 4\nRIGHT: 1\n";
  // The lines follow from the block's start: a right answer in block 3 is at 28 + 7 = 35. Too many
  // blocks are reported where the eleventh starts, at 91, but too few have no line to point to and
  // give 0. The length limits are the screen's: columns 5 to 79 hold 75 characters, and columns 10
  // to 79 hold 70.
  const std::vector<Refusal> cases = {
      {"nine blocks", quiz_text(9), 0, "9 question blocks"},
      {"eleven blocks", quiz_text(11), 91, "11 question blocks"},
      {"a block of seven lines", with_block(2, missing_answer), 19, "7 lines"},
      {"a question line of 76 characters", with_block(1, block(std::string(76, 'q'))), 10, "75"},
      {"an answer of 71 characters", with_block(0, block("Asked?", "3", std::string(71, 'a'))), 3, "70"},
      {"right answer 6", with_block(3, block("Asked?", "6")), 35, "1 to 5"},
      {"right answer 0", with_block(3, block("Asked?", "0")), 35, "1 to 5"},
      {"right answer 12", with_block(3, block("Asked?", "12")), 35, "1 to 5"},
      {"right answer in words", with_block(3, block("Asked?", "three")), 35, "1 to 5"},
      {"an empty answer", with_block(0, block("Asked?", "3", "")), 3, "empty"},
      {"an empty first question line", with_block(0, block("")), 1, "empty"},
      {"a label without its blank", with_block(0, "Q:Asked?\n" + block().substr(block().find('\n') + 1)), 1, "blank"},
      {"a line without its label", with_block(0, "Question: Asked?\n" + block().substr(block().find('\n') + 1)), 1,
       "\"Q:\""},
      {"a double quote in an answer", with_block(0, block("Asked?", "3", "The \"best\" one")), 3, "double quote"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      parse_quiz_source("q01-1.txt", c.text);
      ADD_FAILURE() << "accepted";
    } catch (const SourceError& error) {
      EXPECT_EQ(error.file(), "q01-1.txt");
      EXPECT_EQ(error.line(), c.line);
      EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.what();
    }
  }
  // The longest lines the quiz screen has room for are taken.
  EXPECT_NO_THROW(
      parse_quiz_source("q01-1.txt", with_block(0, block(std::string(75, 'q'), "5", std::string(70, 'a')))));
}

TEST(SourceRules, AMissingSourceIsNamed) {
  const kestrave::testing::TemporaryFolder empty;
  try {
    make_readings_disk(empty.path());
    FAIL() << "an empty folder made a disk";
  } catch (const SourceError& error) {
    // In an empty folder every source is absent; the error names the first reading.
    EXPECT_EQ(error.file(), "r01.txt");
    EXPECT_NE(error.reason().find("missing"), std::string::npos);
  }
}

TEST(ManualFragment, EscapesWhatGroffWouldTakeForRequests) {
  const auto reading = parse_reading_source(
      "r11.txt", reading_text({".Dots open this paragraph.", "'Quoted,' she said, back\\slash and o'clock."}));
  const std::string fragment = manual_reading_fragment(11, reading);
  // The heading carries the reading's number and its word count: 4 words in the first paragraph
  // and 6 in the second.
  EXPECT_NE(fragment.find(".KV-READING 11 10\nA Test\n.KV-TEXT\n"), std::string::npos) << fragment;
  // groff takes a line that starts with a dot for a request. The escape \& prints nothing but
  // moves the dot off the start of the line.
  EXPECT_NE(fragment.find("\n\\&.Dots open this paragraph.\n"), std::string::npos) << fragment;
  // Only the apostrophe that opens the line is escaped, as the later ones can't start a request. A
  // backslash is escaped wherever it stands, since groff reads it as the start of an escape.
  EXPECT_NE(fragment.find("\n\\(oqQuoted,' she said, back\\(rsslash and o'clock.\n"), std::string::npos) << fragment;
  // Apart from the generator's own requests and comments, no line starts
  // with a control character.
  std::size_t pos = 0;
  while (pos < fragment.size()) {
    const std::size_t end = fragment.find('\n', pos);
    const std::string line = fragment.substr(pos, end - pos);
    pos = end + 1;
    // The generator's own lines are recognised by their exact form, so any other line that starts
    // with a control character fails the check below.
    if (line == ".PP" || line == ".KV-TEXT" || line.rfind(".KV-READING ", 0) == 0 || line.rfind(".\\\"", 0) == 0)
      continue;
    EXPECT_TRUE(line.empty() || (line[0] != '.' && line[0] != '\'')) << line;
  }
}

}  // namespace
}  // namespace kestrave::readings_disk
