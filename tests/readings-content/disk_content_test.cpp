// The bundled readings disk as the trainer sees it: every file loaded with
// the trainer's own loaders from drive A of the fake machine. The counts
// are checked against the text itself: an on-screen reading's W against
// the words of its lines, a manual reading's count against the words of
// the manual's typeset text, counted here again from the groff fragment
// the build made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fake/fake_machine.hpp"
#include "readings/reading_files.hpp"
#include "readings/word_count.hpp"
#include "shell/item_file.hpp"
#include "shell/number_form.hpp"

namespace kestrave {
namespace {

namespace fs = std::filesystem;

// Where the quiz screen puts its lines: question lines from column 5,
// answers from column 10; nothing may run past column 79.
constexpr std::size_t question_column = 5;
constexpr std::size_t answer_column = 10;
constexpr std::size_t last_column = 79;
// The place "WORDS IN READING: " keeps for a manual reading's count.
constexpr std::size_t word_count_place = 6;

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Drive A of a fake machine holding the bundled readings disk.
class BundledDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& entry : fs::directory_iterator(KESTRAVE_READINGS_DISK_DIR))
      machine.put_file('A', entry.path().filename().string(), contents(entry.path()));
  }
  Drives& drives() { return machine.drives(); }
  std::string file(const std::string& name) { return machine.file('A', name).value_or(""); }

  FakeMachine machine;
};

// The text the manual prints for each reading, taken from the fragment
// between the generator's markers: requests dropped, the three escapes
// it uses undone. Any other escape is a failure, since it could hide or
// add words.
std::map<int, std::string> manual_texts(const std::string& fragment) {
  const std::string begins = ".\\\" kestrave reading text begins: ";
  const std::string ends = ".\\\" kestrave reading text ends: ";
  std::map<int, std::string> texts;
  std::istringstream in(fragment);
  int current = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(begins, 0) == 0) {
      current = std::stoi(line.substr(begins.size()));
      texts[current];
    } else if (line.rfind(ends, 0) == 0) {
      EXPECT_EQ(std::stoi(line.substr(ends.size())), current);
      current = 0;
    } else if (current != 0 && line != ".PP") {
      EXPECT_FALSE(line.starts_with(".") || line.starts_with("'")) << "a request inside reading " << current;
      std::string text;
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
          text += line[i];
        } else if (line.compare(i, 2, "\\&") == 0) {
          i += 1;
        } else if (line.compare(i, 4, "\\(rs") == 0 || line.compare(i, 4, "\\(oq") == 0) {
          text += line[i + 2] == 'r' ? '\\' : '\'';
          i += 3;
        } else {
          ADD_FAILURE() << "an unexpected escape in reading " << current << ": " << line;
        }
      }
      texts[current] += text + "\n";
    }
  }
  return texts;
}

TEST_F(BundledDisk, OnScreenReadingsCountTheWordsOfTheirLines) {
  for (int n = 1; n <= 10; ++n) {
    const std::string name = "r" + std::to_string(n);
    SCOPED_TRACE(name);
    const OnScreenReading reading = load_on_screen_reading(drives(), name);
    std::size_t words = 0;
    for (int i = 0; i < reading.head.lines; ++i) words += count_words(reading.text[static_cast<std::size_t>(i)]);
    EXPECT_EQ(reading.head.words, static_cast<double>(words));
    EXPECT_GE(words, 300u);
    EXPECT_LE(words, 1800u);

    // The loader pads or cuts lines to 60; the file's own lines must fit.
    ItemReader reader(file(name));
    read_reading_head(reader);
    for (int i = 0; i < reading.head.lines; ++i) {
      const std::string line = converted(reader.text());
      EXPECT_LE(line.size(), reading_line_chars) << line;
      EXPECT_FALSE(line.starts_with(" ")) << line;
    }
    EXPECT_TRUE(reader.at_end()) << "more lines than L";
    EXPECT_FALSE(reading.text[0].starts_with(" "));
    EXPECT_NE(reading.text[static_cast<std::size_t>(reading.head.lines - 1)], fitted_line(""));
  }
}

TEST_F(BundledDisk, ManualReadingsCountTheWordsTheManualPrints) {
  const std::string fragment = contents(KESTRAVE_MANUAL_READINGS);
  ASSERT_FALSE(fragment.empty()) << "the build did not make " << KESTRAVE_MANUAL_READINGS;
  const auto texts = manual_texts(fragment);
  for (int n = 11; n <= 20; ++n) {
    const std::string name = "r" + std::to_string(n);
    SCOPED_TRACE(name);
    const ManualWordCount count = load_manual_word_count(drives(), name);
    ASSERT_TRUE(texts.contains(n)) << "the manual has no text for reading " << n;
    EXPECT_EQ(count.value, static_cast<double>(count_words(texts.at(n))));
    EXPECT_EQ(count.value, std::floor(count.value));
    EXPECT_LE(count.text.size(), word_count_place);
    // The heading of the reading's pages shows the same count.
    EXPECT_NE(fragment.find(".KV-READING " + std::to_string(n) + " " + count.text + "\n"), std::string::npos);
  }
  EXPECT_EQ(texts.size(), 10u);
}

TEST_F(BundledDisk, QuizzesFitTheQuizScreenAndHaveOneRightAnswerEach) {
  for (int n = 1; n <= 20; ++n) {
    for (int k = 1; k <= 2; ++k) {
      const std::string name = "q" + std::to_string(n) + "-" + std::to_string(k);
      SCOPED_TRACE(name);
      const Quiz quiz = load_quiz(drives(), name);
      ItemReader reader(file(name));
      for (std::size_t i = 0; i < quiz_items; ++i) reader.text();
      EXPECT_TRUE(reader.at_end()) << "more than 80 items";

      std::set<double> right_answers;
      for (std::size_t q = 0; q < quiz_items / quiz_block_items; ++q) {
        const std::size_t first = q * quiz_block_items;
        EXPECT_FALSE(quiz[first].empty()) << "question " << q + 1;
        for (std::size_t line = 0; line < 2; ++line)
          EXPECT_LE(question_column + quiz[first + line].size() - 1, last_column) << quiz[first + line];
        for (std::size_t a = 2; a < 7; ++a) {
          EXPECT_FALSE(quiz[first + a].empty()) << "question " << q + 1;
          EXPECT_LE(answer_column + quiz[first + a].size() - 1, last_column) << quiz[first + a];
        }
        const std::string& right = quiz[first + 7];
        ASSERT_TRUE(is_number_text(right)) << right;
        const double value = text_value(right);
        EXPECT_TRUE(value == 1 || value == 2 || value == 3 || value == 4 || value == 5) << right;
        right_answers.insert(value);
      }
      // The right answers are spread over the five places, not kept to a few.
      EXPECT_EQ(right_answers.size(), 5u);
    }
  }
}

TEST_F(BundledDisk, TheTwoQuizzesOfAReadingAskDifferentQuestions) {
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE("reading " + std::to_string(n));
    const Quiz first = load_quiz(drives(), "q" + std::to_string(n) + "-1");
    const Quiz second = load_quiz(drives(), "q" + std::to_string(n) + "-2");
    std::set<std::string> asked;
    for (std::size_t i = 0; i < quiz_items; i += quiz_block_items) asked.insert(first[i] + "\n" + first[i + 1]);
    for (std::size_t i = 0; i < quiz_items; i += quiz_block_items)
      EXPECT_FALSE(asked.contains(second[i] + "\n" + second[i + 1])) << second[i];
  }
}

}  // namespace
}  // namespace kestrave
