/*
 * Gives a loaded quiz question by question and counts the right answers. The quiz is one flat run
 * of 80 items in blocks of eight: two question lines, five answers, then the number of the right
 * answer. Each round draws its block, waits for a key from 1 to 5, shows the verdict and waits for
 * one more key.
 */
#include "readings/quiz.hpp"

#include <cstddef>
#include <string>

#include "shell/glyphs.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

// Item i (1 to 80) of the quiz.
const std::string& item(const Quiz& quiz, int i) { return quiz[static_cast<std::size_t>(i - 1)]; }

// Answers stand on every second row: answer 1 on row 10, answer 5 on row 18.
int answer_row(int answer) { return 2 * answer + 8; }

void show_question(Trainer& t, const Quiz& quiz, int q, float correct_so_far) {
  clear_work_rows(t, 5, 24);
  print_at(t, 4, 40, "QUESTION:" + number_form(q));
  print_at(t, 4, 60, "CORRECT ANSWERS:" + number_form(correct_so_far));
  // The block's first item, counted from 1: for question 3 it is 17, so the question is items 17
  // and 18, the answers 19 to 23 and the right number 24.
  const int first = 8 * q - 7;
  print_at(t, 7, 5, item(quiz, first));
  print_at(t, 8, 5, item(quiz, first + 1));
  // Each answer with the key that chooses it in front (columns 5 and 6),
  // then room for the check mark in column 8.
  for (int a = 1; a <= 5; ++a) {
    print_at(t, answer_row(a), 5, std::to_string(a) + ")");
    print_at(t, answer_row(a), 10, item(quiz, first + 1 + a));
  }
}

int chosen_answer(Trainer& t, int q) {
  for (;;) {
    prompt_position(t);
    t.screen().print("ENTER THE CORRECT ANSWER FOR QUESTION" + number_form(q) + "BELOW");
    const std::string key = key_wait(t);
    // The length is tested first, so a key whose text is longer than one character is never taken
    // for a digit.
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') return key[0] - '0';
  }
}

}  // namespace

QuizResult give_quiz(Trainer& t, const Quiz& quiz, const std::string& reading_text, const std::string& quiz_text) {
  clear_key_help_line(t);
  clear_row_4(t);
  print_at(t, 4, 3, "READING: " + reading_text);
  print_at(t, 4, 20, "QUIZ: " + quiz_text);
  print_at(t, 4, 40, "QUESTION: 1");
  print_at(t, 4, 60, "CORRECT ANSWERS: 0");
  float correct = 0;
  std::string key;
  for (int q = 1; q <= 10; ++q) {
    show_question(t, quiz, q, correct);
    const double right = text_value(item(quiz, 8 * q));
    const int chosen = chosen_answer(t, q);
    print_line_at(t, answer_row(chosen), 8, std::string(1, glyph::check_mark));
    // A file's number outside 1 to 5 equals no choice, so that question counts as wrong.
    if (chosen == right) {
      ++correct;
      clear_prompt_line(t);
      print_at(t, 2, 19, "GOOD JOB!!!! PRESS THE ENTER KEY TO CONTINUE.");
      t.machine.speaker().tone(2000, 10);
    } else {
      prompt_position(t);
      t.screen().print("I'M SORRY, THE CORRECT ANSWER IS" + number_text(right) +
                       ".         PRESS THE ENTER KEY TO CONTINUE.");
      t.machine.speaker().tone(200, 10);
    }
    // The right answer blinks; a file whose answer is out of range shows none.
    if (right >= 1 && right <= 5) {
      t.screen().set_colours(t.normal_colour + 16, 0);
      const int r = static_cast<int>(right);
      print_at(t, answer_row(r), 10, item(quiz, 8 * q - 6 + r));
      set_normal_colours(t);
    }
    // Column 76 is where the count begins after the 16 characters of "CORRECT ANSWERS:" from
    // column 60.
    print_at(t, 4, 76, number_form(correct));
    // Overwritten each round, so after the loop it holds the key pressed at the tenth verdict.
    key = key_wait(t);
  }
  clear_prompt_line(t);
  return {correct, key};
}

}  // namespace kestrave
