/*
 * Checks the arithmetic behind the graph page without a machine or a screen: bar heights, labels,
 * titles, label rows and colours. Each test calls plain functions with fixed values, so the tests
 * share no state and need no order.
 */
#include <gtest/gtest.h>

#include "report/graph_bars.hpp"

namespace kestrave {
namespace {

TEST(GraphBars, SpeedHeightsAreHeldToTheGrid) {
  const struct {
    double average;
    double high;
    int height;
  } cases[] = {{480, 480, 16}, {120, 480, 4},   {75, 480, 2},    {479, 480, 15}, {0, 480, 0},
               {-999, 480, 0}, {9999, 100, 16}, {1e30, 100, 16}, {100, 100, 16}, {6.25, 100, 1}};
  for (const auto& c : cases) EXPECT_EQ(speed_height(c.average, c.high), c.height) << c.average << " " << c.high;
}

TEST(GraphBars, ComprehensionHeights) {
  const struct {
    double comprehension;
    int height;
  } cases[] = {{100, 16}, {75, 12}, {50, 8}, {25, 4}, {6, 0}, {6.25, 1}, {9999, 16}, {-999, 0}};
  for (const auto& c : cases) EXPECT_EQ(comprehension_height(c.comprehension), c.height) << c.comprehension;
}

TEST(GraphBars, LabelsTitlesAndScale) {
  EXPECT_EQ(graph_label(1), "  01");
  EXPECT_EQ(graph_label(35), "  35");
  // A label has room for two digits, so exercise 101 shows as 01.
  EXPECT_EQ(graph_label(101), "  01");
  EXPECT_EQ(graph_label(47510), "  10");
  EXPECT_EQ(graph_title(0), "* READING RATES & COMPREHENSION PERCENTAGES FOR EXERCISES 1-35 *   ");
  EXPECT_EQ(graph_title(1), "* READING RATES & COMPREHENSION PERCENTAGES FOR EXERCISES 36-70 *   ");
  // Past 9999 exercises the title would run into the frame: it ends at column 79.
  EXPECT_EQ(graph_title(1358), "* READING RATES & COMPREHENSION PERCENTAGES FOR EXERCISES 47531-47565 * ");
  const ScaleLabels labels = scale_labels(480);
  EXPECT_EQ(labels.high, "   480");
  EXPECT_EQ(labels.three_quarters, "  360");
  EXPECT_EQ(labels.half, "  240");
  EXPECT_EQ(labels.quarter, "  120");
  EXPECT_EQ(scale_labels(9999).quarter, " 2499");
}

// The second page begins with exercise 36, so there the even row starts at the first bar and the
// odd row is shifted by two columns.
TEST(GraphBars, LabelRowsStandUnderTheirBars) {
  const LabelRows first = label_rows(0, 5);
  EXPECT_EQ(first.odd, "  01  03  05");
  EXPECT_EQ(first.even, "    02  04");
  const LabelRows second = label_rows(1, 40);
  EXPECT_EQ(second.odd, "    37  39");
  EXPECT_EQ(second.even, "  36  38  40");
  EXPECT_EQ(label_rows(0, 0).odd, "");
  EXPECT_EQ(label_rows(0, 0).even, "  ");
}

TEST(GraphBars, ColoursByPosition) {
  const int expected[] = {4, 14, 10, 12, 3, 9, 5, 1, 2, 4};
  // The tenth exercise has the first one's colour again.
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(bar_colour(2 * k - 1), expected[k - 1]) << k;
}

}  // namespace
}  // namespace kestrave
