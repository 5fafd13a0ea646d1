/*
 * Plays whole quizzes from scripted keys and checks the score, the verdicts and the place of the
 * text on the screen. The tone that comes with each verdict is the hook: its callback reads the
 * screen while the question is still up. The last test does the same with quiz files from disk,
 * which pass through load_quiz on a fake drive A before give_quiz shows them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/keys.hpp"
#include "readings/quiz.hpp"
#include "shell/screen_ops.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using testing::tones_at;

// A quiz whose question q has its right answer at ((q - 1) % 5) + 1.
Quiz sample_quiz() {
  // A question takes eight slots: two lines of text, five answers, then the number of the right
  // one. Question 7 starts at slot 48, has its answers in 50 to 54 and holds 6 % 5 + 1 = 2 in slot
  // 55.
  Quiz quiz;
  for (int q = 1; q <= 10; ++q) {
    const auto base = static_cast<std::size_t>(8 * (q - 1));
    quiz[base] = "QUESTION " + std::to_string(q) + " FIRST LINE";
    quiz[base + 1] = "SECOND LINE";
    for (int a = 1; a <= 5; ++a) quiz[base + 1 + static_cast<std::size_t>(a)] = "ANSWER " + std::to_string(a);
    quiz[base + 7] = std::to_string((q - 1) % 5 + 1);
  }
  return quiz;
}

struct QuizRun {
  FakeMachine m;
  Trainer t{m};
  std::string at(int r, int c, int n) { return m.screen().text_at(r, c, n); }
};

TEST(Quiz, CountsRightAnswersAndShowsBothMarks) {
  QuizRun run;
  std::vector<std::string> verdicts;
  run.m.sound().on_play = [&](const Tone&) { verdicts.push_back(run.at(2, 3, 76)); };
  // Question 1 right (1), question 2 wrong (1 again, the answer is 2), the
  // rest right; a key outside 1-5 asks again.
  run.m.press("1").enter().press(keys::esc).press("1");
  // Enter leaves the verdict of the question before, so it comes ahead of the answer. The Esc
  // after the loop leaves the tenth verdict and is handed back as closing_key.
  for (int q = 3; q <= 10; ++q) run.m.enter().press(std::to_string((q - 1) % 5 + 1));
  run.m.press(keys::esc);
  const QuizResult result = give_quiz(run.t, sample_quiz(), "7", "2");
  EXPECT_EQ(result.correct, 9);
  EXPECT_EQ(result.closing_key, keys::esc);
  ASSERT_EQ(verdicts.size(), 10u);
  EXPECT_EQ(verdicts[0].substr(16, 45), "GOOD JOB!!!! PRESS THE ENTER KEY TO CONTINUE.");
  EXPECT_EQ(verdicts[1], "I'M SORRY, THE CORRECT ANSWER IS 2.         PRESS THE ENTER KEY TO CONTINUE.");
  EXPECT_EQ(tones_at(run.m, 2000), 9);
  EXPECT_EQ(tones_at(run.m, 200), 1);
  EXPECT_EQ(run.at(4, 3, 10), "READING: 7");
  EXPECT_EQ(run.at(4, 20, 7), "QUIZ: 2");
  EXPECT_EQ(run.at(4, 76, 3), " 9 ");
}

TEST(Quiz, TheQuestionScreen) {
  QuizRun run;
  // One answer and no Enter, so the quiz stops at the verdict with question 1 still on screen.
  run.m.press("3");
  EXPECT_THROW(give_quiz(run.t, sample_quiz(), "12", "1"), ScriptEnded);
  EXPECT_EQ(run.at(7, 5, 25), "QUESTION 1 FIRST LINE    ");
  EXPECT_EQ(run.at(8, 5, 11), "SECOND LINE");
  // Each answer with its key in front; the chosen one, 3, checked.
  for (int a = 1; a <= 5; ++a)
    EXPECT_EQ(run.at(2 * a + 8, 5, 13),
              a == 3 ? "3) √ ANSWER 3" : std::to_string(a) + ")   ANSWER " + std::to_string(a));
  EXPECT_EQ(run.at(4, 40, 12), "QUESTION: 1 ");
  EXPECT_EQ(run.at(4, 60, 19), "CORRECT ANSWERS: 0 ");
  EXPECT_EQ(run.at(2, 3, 33), "I'M SORRY, THE CORRECT ANSWER IS ");
  EXPECT_EQ(run.at(14, 8, 1), "√");                 // the chosen answer, 3
  // 0x87 is the normal 0x07 plus the blink bit 0x80. Answer a stands on row 2 * a + 8, which puts
  // answer 1 on row 10 and answer 3 on row 14.
  EXPECT_EQ(run.m.screen().attr_at(10, 10), 0x87);  // the right one, 1, blinks
  EXPECT_EQ(run.m.screen().attr_at(14, 10), 0x07);
}

// Every quiz of the bundled readings disk through the trainer's own loader
// and quiz screen: each question and answer where it belongs, and nothing
// running past column 79 onto the frame.
TEST(Quiz, EveryBundledQuizFitsTheScreen) {
  const std::filesystem::path disk = KESTRAVE_READINGS_DISK;
  int quizzes = 0;
  for (int reading = 1; reading <= 20; ++reading) {
    for (int number = 1; number <= 2; ++number) {
      const std::string name = "q" + std::to_string(reading) + "-" + std::to_string(number);
      // A disk without quizzes skips the test at the end, but one with only some of the 40 fails
      // the count there.
      if (!std::filesystem::exists(disk / name)) continue;
      ++quizzes;
      QuizRun run;
      std::ifstream in(disk / name, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      run.m.put_file('A', name, bytes.str());
      const Quiz quiz = load_quiz(run.m.drives(), name);
      // give_quiz is called here without the trainer's start-up, so the colour and the frame whose
      // right edge is checked have to be set first.
      run.t.normal_colour = 7;
      draw_screen_frame(run.t);
      int question = 0;
      run.m.sound().on_play = [&](const Tone&) {
        ++question;
        const auto first = static_cast<std::size_t>(8 * (question - 1));
        EXPECT_EQ(run.at(7, 5, static_cast<int>(quiz[first].size())), quiz[first]) << name << " " << question;
        for (int a = 1; a <= 5; ++a) {
          const std::string& answer = quiz[first + 1 + static_cast<std::size_t>(a)];
          EXPECT_EQ(run.at(2 * a + 8, 5, 2), std::to_string(a) + ")") << name << " " << question;
          EXPECT_EQ(run.at(2 * a + 8, 10, static_cast<int>(answer.size())), answer) << name << " " << question;
        }
        // 221 is the frame's half block in code page 437; text running on into column 80 would
        // have overwritten it.
        for (int row = 4; row <= 24; ++row)
          EXPECT_EQ(run.m.screen().char_at(row, 80), 221) << name << " question " << question << " row " << row;
      };
      // Answering 1 throughout is enough, as a right and a wrong verdict each sound one tone and
      // so run the checks once a question.
      for (int q = 1; q <= 10; ++q) run.m.press("1").enter();
      give_quiz(run.t, quiz, std::to_string(reading), std::to_string(number));
      EXPECT_EQ(question, 10) << name;
    }
  }
  if (quizzes == 0) GTEST_SKIP() << "no readings disk yet";
  EXPECT_EQ(quizzes, 40);
}

}  // namespace
}  // namespace kestrave
