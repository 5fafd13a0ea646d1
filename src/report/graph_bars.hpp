// What the progress graph draws, worked out from the records alone: the
// default range, the bar heights and colours, the scale and the labels.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "report/progress_records.hpp"

namespace kestrave {

inline constexpr std::int64_t graph_exercises_per_page = 35;
inline constexpr int graph_bar_positions = 70;
inline constexpr int tallest_bar = 16;
inline constexpr double lowest_range_high = 100;
inline constexpr double highest_range_high = 9999;

// The largest average speed of the records, at least 100; no more than
// 9999, the largest a record can rightly hold, so the default is always a
// range the question accepts.
double graph_default(const ProgressRecords& records);

// Bar heights in rows, 0 to 16 whatever the record holds: the whole part
// of 16 x A / H for an average speed A, of 16 x P / 100 for a
// comprehension P.
int speed_height(double average, double range_high);
int comprehension_height(double comprehension);

// The colour of bar position j (1 to 70) in a colour graph.
int bar_colour(int position);

// The left scale: H right-justified in 6, and INT(0.75 H), INT(0.5 H),
// INT(0.25 H) right-justified in 5.
struct ScaleLabels {
  std::string high;
  std::string three_quarters;
  std::string half;
  std::string quarter;
};
ScaleLabels scale_labels(double range_high);

// Exercise i's label: two blanks and its last two digits.
std::string graph_label(std::int64_t i);

// The two label rows of page p (odd exercises on row 22, even ones on
// row 23), each label under the bars of its exercise.
struct LabelRows {
  std::string odd;
  std::string even;
};
LabelRows label_rows(std::int64_t page, std::int64_t n);

// "* READING RATES & COMPREHENSION PERCENTAGES FOR EXERCISES 1-35 *   "
// for page 0, cut to end at column 79 when printed from column 8.
std::string graph_title(std::int64_t page);

// Heights of the 70 positions of page p: exercise k's speed bar at 2k - 1,
// its comprehension bar at 2k.
std::array<int, graph_bar_positions> page_heights(const ProgressRecords& records, std::int64_t page, double range_high);

}  // namespace kestrave
