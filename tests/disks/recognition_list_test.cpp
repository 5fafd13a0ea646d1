/*
 * Writes small list files to a fake machine's drive, loads them and checks the exercises cut from
 * them, then checks the screen columns and the rules an exercise must meet. A block of 13 items
 * makes one exercise: its target, nine candidates, the answer, the word count and the width. The
 * loading tests build their text with one helper, while the rule tests start from one faultless
 * exercise and spoil it. An exercise views its texts, so the list or strings behind it must
 * outlive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fake/fake_machine.hpp"
#include "platform/pc_error.hpp"
#include "skills/recognition_list.hpp"
#include "skills/recognition_rules.hpp"

namespace kestrave {
namespace {

// A list file of n items, one a line, item i (from 1) "item i" except
// where a block's numbers stand.
std::string list_text(int items) {
  std::string text;
  for (int i = 1; i <= items; ++i) {
    const int in_block = (i - 1) % recognition_block_items + 1;
    const int e = (i - 1) / recognition_block_items + 1;
    // The answer cycles through 1-9: block 1 gives 1 % 9 + 1 = 2, block 8 gives 9 and block 9
    // gives 1.
    if (in_block == 11) text += std::to_string(e % 9 + 1) + "\r\n";
    else if (in_block == 12) text += std::to_string(10 * e) + "\r\n";
    else if (in_block == 13) text += " " + std::to_string(20 + e) + " \r\n";
    else text += "\"item " + std::to_string(i) + "\"\r\n";
  }
  // The DOS end-of-file byte closes the text.
  return text + "\x1a";
}

TEST(RecognitionList, LoadsTenBlocksAndViewsEachExercise) {
  FakeMachine m;
  std::string text = list_text(130);
  // The closing quote in the search keeps it from matching "item 20" and the like; the tildes come
  // back as commas.
  text.replace(text.find("item 2\""), 7, "a~b~~c\"");  // candidate 1 of exercise 1
  m.put_file('A', "ch7", text + "\"the 131st item is never read\"");
  const RecognitionList list = load_recognition_list(m.drives(), "CH7");

  const RecognitionExercise first = recognition_exercise(list, 1);
  EXPECT_EQ(first.target, "item 1");
  EXPECT_EQ(first.candidates[0], "a,b,,c");
  EXPECT_EQ(first.candidates[8], "item 10");
  EXPECT_EQ(first.answer, 2);
  EXPECT_EQ(first.word_count, 10);
  EXPECT_EQ(first.width, 21);

  // Nine blocks of 13 come before exercise 10, so its target is item 9 * 13 + 1 = 118.
  const RecognitionExercise last = recognition_exercise(list, 10);
  EXPECT_EQ(last.target, "item 118");
  EXPECT_EQ(last.candidates[0], "item 119");
  EXPECT_EQ(last.candidates[8], "item 127");
  EXPECT_EQ(last.answer, 2);  // 10 % 9 + 1
  EXPECT_EQ(last.word_count, 100);
  EXPECT_EQ(last.width, 30);
}

// With 129 items only the width of the tenth block is missing, and that is enough to refuse the
// whole list.
TEST(RecognitionList, FewerThan130ItemsIsInputPastEnd) {
  FakeMachine m;
  m.put_file('A', "w3", list_text(129));
  try {
    load_recognition_list(m.drives(), "w3");
    // Without this a load that throws nothing would pass, since the code is checked only in the
    // handler.
    FAIL() << "a list of 129 items loaded";
  } catch (const PcError& e) {
    EXPECT_EQ(e.code(), err::input_past_end);
  }
  EXPECT_THROW(load_recognition_list(m.drives(), "w4"), PcError);  // no such file
}

// Leading blanks are skipped, the number ends at the first character that can't belong to it, and
// text with no number counts as 0.
TEST(RecognitionList, NumbersAreTheValuesOfTheirItems) {
  RecognitionList list;
  list.items[10] = "3 lines";  // the answer of exercise 1
  list.items[11] = "no number";
  list.items[12] = "  72";
  const RecognitionExercise ex = recognition_exercise(list, 1);
  EXPECT_EQ(ex.answer, 3);
  EXPECT_EQ(ex.word_count, 0);
  EXPECT_EQ(ex.width, 72);
}

TEST(RecognitionList, ColumnsOfTheTargetAndTheCandidates) {
  EXPECT_EQ(target_column(10), 35);
  EXPECT_EQ(target_column(5), 38);  // 37.5 rounds up
  // 40 - 79 / 2 is 0.5, which must go up to 1; rounding halves to even would give column 0.
  EXPECT_EQ(target_column(79), 1);
  EXPECT_EQ(candidate_column(20), 27);
  EXPECT_EQ(candidate_column(72), 1);  // the widest the screen takes
  EXPECT_EQ(candidate_column(73), 0);
  EXPECT_EQ(candidate_column(21), 26);  // INT(29.5) - 3
  // A huge width ends at a fixed floor instead of overflowing the integer column.
  EXPECT_EQ(candidate_column(1e300), -9999);
}

// Characters match as a plain substring, words only whole with an apostrophe as part of the word,
// and phrases as whole words in sequence.
TEST(RecognitionRules, WhereACandidateHoldsTheTarget) {
  struct Case {
    ListKind kind;
    const char* line;
    const char* target;
    bool holds;
  };
  const Case cases[] = {
      {ListKind::characters, "QX7   AQX   X7Q", "QX", true},
      {ListKind::characters, "AQX7", "QX", true},  // anywhere, inside a group too
      {ListKind::characters, "Q X   XQ", "QX", false},
      {ListKind::words, "farm  from  firm", "from", true},
      {ListKind::words, "forms  format  inform", "form", false},  // whole words only
      {ListKind::words, "don't  dont", "don", false},
      {ListKind::phrases, "over the hill, up the road", "over the hill", true},
      {ListKind::phrases, "over  the   hill", "over the hill", true},  // blanks are blanks
      {ListKind::phrases, "down the road, home again", "the road home", false},
      {ListKind::phrases, "the hillside", "the hill", false},
      {ListKind::words, "anything", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(holds_target(c.kind, c.line, c.target), c.holds) << c.line << " / " << c.target;
}

RecognitionExercise good_exercise() {
  RecognitionExercise ex;
  ex.target = "from";
  for (auto& c : ex.candidates) c = "farm  firm";
  ex.candidates[3] = "form  from  foam";
  ex.answer = 4;
  ex.word_count = 9;
  ex.width = 16;
  return ex;
}

TEST(RecognitionRules, AGoodExerciseHasNoProblems) {
  EXPECT_TRUE(exercise_problems(ListKind::words, good_exercise()).empty());
}

TEST(RecognitionRules, EachBrokenRuleIsNamed) {
  struct Case {
    const char* fault;
    void (*spoil)(RecognitionExercise&);
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"answer 0", [](RecognitionExercise& ex) { ex.answer = 0; }, {"answer 0 is not a line number 1-9"}},
      {"answer 2.5", [](RecognitionExercise& ex) { ex.answer = 2.5; }, {"answer 2.5 is not a line number 1-9"}},
      {"answer names another line",
       [](RecognitionExercise& ex) { ex.answer = 5; },
       {"the target is on line 4 but the answer is 5"}},
      {"two lines",
       [](RecognitionExercise& ex) { ex.candidates[7] = "from"; },
       {"candidate lines 4, 8 all hold the target \"from\""}},
      {"no line",
       [](RecognitionExercise& ex) { ex.candidates[3] = "form  foam"; },
       {"no candidate line holds the target \"from\"", "width 16 is not the longest candidate's length 10"}},
      {"N of 0", [](RecognitionExercise& ex) { ex.word_count = 0; }, {"word count 0 is below 1"}},
      {"W too small",
       [](RecognitionExercise& ex) { ex.width = 12; },
       {"width 12 is not the longest candidate's length 16"}},
      {"empty target", [](RecognitionExercise& ex) { ex.target = " "; }, {"the target is empty"}},
  };
  // Each case spoils a fresh exercise and compares the full list, so an extra problem fails too.
  // Removing the target's line rightly gives two, as the longest candidate drops to 10.
  for (const Case& c : cases) {
    RecognitionExercise ex = good_exercise();
    c.spoil(ex);
    EXPECT_EQ(exercise_problems(ListKind::words, ex), c.problems) << c.fault;
  }
}

TEST(RecognitionRules, ScreenLimitsOfTargetAndWidth) {
  RecognitionExercise ex = good_exercise();
  // 71 characters: the lines would start at column 1, on the frame.
  const std::string wide = "from" + std::string(67, 'x');
  const std::string long_target(80, 'y');
  const std::string long_line = long_target.substr(0, 70);
  ex.candidates[3] = wide;
  ex.width = 71;
  EXPECT_EQ(exercise_problems(ListKind::characters, ex), std::vector<std::string>{"width 71 is over 70"});
  ex = good_exercise();
  ex.target = long_target;
  ex.candidates[3] = long_line;  // the views of an exercise need their texts alive
  ex.width = 70;
  const auto problems = exercise_problems(ListKind::characters, ex);
  ASSERT_FALSE(problems.empty());
  // Only the first problem is compared, because a 70-character line can't hold the 80-character
  // target and so breaks another rule.
  EXPECT_EQ(problems.front(), "target of 80 characters (at most 79)");
}

}  // namespace
}  // namespace kestrave
