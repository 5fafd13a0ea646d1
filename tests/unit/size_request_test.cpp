// How much of the screen a terminal shows, and the request to enlarge one
// smaller than 80 x 24, as the whole terminal shows it.
#include "platform/real/size_request.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kestrave {
namespace {

// The terminal of cols x rows with the request drawn on it, rows joined by
// newlines.
std::string shown(int cols, int rows) {
  // Every row starts as cols blanks, so text missing or misplaced in the request shows up as a
  // difference in the joined picture.
  std::vector<std::string> lines(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), ' '));
  for (const PlacedText& t : size_request_lines(cols, rows)) {
    // A text running past the right edge would make replace lengthen the row instead of failing,
    // so the width is checked first. A row outside the terminal makes at() throw.
    EXPECT_LE(t.col + static_cast<int>(t.text.size()), cols) << t.text;
    lines.at(static_cast<std::size_t>(t.row)).replace(static_cast<std::size_t>(t.col), t.text.size(), t.text);
  }
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

TEST(SizeRequest, CentredWithTheTerminalsSize) {
  EXPECT_EQ(shown(40, 8),
            "                                        \n"
            "                                        \n"
            "                                        \n"
            "    Please make this window larger:     \n"
            "    at least 80 columns and 24 rows.    \n"
            "          (It is 40 x 8 now.)           \n"
            "                                        \n"
            "                                        \n");
  // Each row is 79 characters and a newline, 80 in all, so the cut starts at row 11 counted from 0
  // and takes three rows. Of the 21 spare rows, 11 lie above the text and 10 below.
  EXPECT_EQ(shown(79, 24).substr(80 * 11, 80 * 3),
            "                        Please make this window larger:                        \n"
            "                       at least 80 columns and 24 rows.                        \n"
            "                             (It is 79 x 24 now.)                              \n");
}

TEST(SizeRequest, TwentyFourRowsShowTheScreenWithoutItsTopEdge) {
  const struct {
    int cols, rows;
    // The result is the number of top rows lost, or nullopt when the terminal is too small: 79 x
    // 25 fails on width alone, 80 x 23 on height alone.
    std::optional<int> hidden;
  } cases[] = {
      {80, 25, 0}, {132, 50, 0}, {80, 24, 1}, {100, 24, 1}, {79, 25, std::nullopt}, {80, 23, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(hidden_top_rows(c.cols, c.rows), c.hidden) << c.cols << " x " << c.rows;
}

TEST(SizeRequest, CutToATinyTerminal) {
  EXPECT_EQ(shown(20, 3),
            "Please make this win\n"
            "at least 80 columns \n"
            "(It is 20 x 3 now.) \n");
  // With one row only the first text is left, cut after 12 characters, which includes the blank
  // after "make".
  EXPECT_EQ(shown(12, 1), "Please make \n");
  EXPECT_EQ(shown(20, 2),
            "Please make this win\n"
            "at least 80 columns \n");
}

}  // namespace
}  // namespace kestrave
