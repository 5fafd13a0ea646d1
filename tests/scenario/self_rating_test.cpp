#include <gtest/gtest.h>

#include "platform/keys.hpp"
#include "readings/self_rating.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

struct RatingRun {
  FakeMachine m;
  Trainer t{m};
  std::string at(int r, int c, int n) { return m.screen().text_at(r, c, n); }
  int attr(int r, int c) { return m.screen().attr_at(r, c); }
};

constexpr int reverse = 0x70;
constexpr int normal = 0x07;

TEST(SelfRating, StatementsRulersAndMarks) {
  RatingRun run;
  run.m.type("0").enter().press(keys::esc).type("1").enter();  // 0 and Esc ask again
  run.m.type("10").enter().type("11").enter().type("5").enter().type("10").enter().type("10").enter();
  run.m.press("N");
  // Row 24 as the Esc after the refused 0 comes, and as the 1 after it.
  std::vector<std::string> row_24;
  run.m.scripted_keyboard().on_take = [&](const std::string& key) {
    if (row_24.size() < 2 && (key == keys::esc || !row_24.empty())) row_24.push_back(run.at(24, 3, 26));
  };
  EXPECT_EQ(self_rating(run.t), 2 * (33 - 1 - 10 - 5 + 10 + 10));
  EXPECT_EQ(row_24, (std::vector<std::string>{"TYPE A RATING FROM 1 TO 10", std::string(26, ' ')}));
  EXPECT_EQ(run.at(6, 13, 48), "1) I was tangled up and had to start over again.");
  EXPECT_EQ(run.at(9, 13, 56), "2) I was unclear about where the action was taking place");
  EXPECT_EQ(run.at(10, 18, 27), "or who the characters were.");
  EXPECT_EQ(run.at(13, 13, 32), "3) I left gaps in the narrative.");
  EXPECT_EQ(run.at(16, 13, 42), "4) I did not lose the thread of the story.");
  EXPECT_EQ(run.at(19, 13, 46), "5) I fully understood the author's objectives.");
  EXPECT_EQ(run.at(20, 13, 55), "....1....2....3....4....5....6....7....8....9....10....");
  // What 1 and 10 mean, on the row under the last ruler.
  EXPECT_EQ(run.at(22, 2, 78), std::string(11, ' ') + "1 = NOT TRUE AT ALL" + std::string(18, ' ') +
                                   "10 = ENTIRELY TRUE" + std::string(12, ' '));
  // Rating 1 marked from column 16, rating 10 from column 61, 5 from 36.
  EXPECT_EQ(run.at(7, 15, 3), "..1");
  EXPECT_EQ(run.attr(7, 15), normal);
  EXPECT_EQ(run.attr(7, 16), reverse);
  EXPECT_EQ(run.attr(7, 17), reverse);
  EXPECT_EQ(run.attr(7, 18), normal);
  for (int c = 61; c <= 63; ++c) EXPECT_EQ(run.attr(11, c), reverse) << c;
  EXPECT_EQ(run.attr(11, 64), normal);
  EXPECT_EQ(run.attr(14, 36), reverse);
  EXPECT_EQ(run.at(2, 2, 78), std::string(78, ' '));
}

TEST(SelfRating, TheChangeStep) {
  RatingRun run;
  for (int i = 0; i < 5; ++i) run.m.type("10").enter();
  run.m.press("x");                               // the changes question takes Y, y, N, n only
  run.m.press("Y").press(keys::esc);              // Esc at the item: back to the question
  run.m.press("y").press("9").press("3");         // 9 asks again
  run.m.press(keys::esc);                         // Esc at the rating keeps 10
  run.m.press("Y").press("2").type("1").enter();  // statement 2 becomes 1
  run.m.press("n");
  EXPECT_EQ(self_rating(run.t), 2 * (33 - 10 - 1 - 10 + 10 + 10));
  for (int c = 61; c <= 63; ++c) EXPECT_EQ(run.attr(14, c), reverse) << c;  // kept and marked again
  EXPECT_EQ(run.at(11, 61, 3), ".10");
  for (int c = 61; c <= 63; ++c) EXPECT_EQ(run.attr(11, c), normal) << c;  // the old mark is gone
  EXPECT_EQ(run.attr(11, 16), reverse);
}

}  // namespace
}  // namespace kestrave
