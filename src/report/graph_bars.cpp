/*
 * Works out the figures and texts of a progress graph page by page: bar heights, colours, scale,
 * labels and title. Pages count from 0 and exercises from 1, and each exercise takes two
 * neighbouring bar positions. speed_height and scale_labels must be given the same range_high, or
 * the bars would not match the scale.
 */
#include "report/graph_bars.hpp"

#include <algorithm>
#include <cmath>

#include "report/report_lines.hpp"
#include "shell/number_form.hpp"

namespace kestrave {

namespace {

constexpr std::array<int, 9> colour_by_remainder = {3, 4, 9, 14, 5, 10, 1, 12, 2};
constexpr std::size_t title_chars = 72;  // columns 8 to 79

// The whole part of a bar's length, held to 0 to most (a value that is
// no number draws no bar).
int held_length(double length, int most) {
  // Negated because every comparison with NaN is false, which sends NaN here too. The test against
  // most then comes before the cast, so no oversized value is converted to int.
  if (!(length >= 0)) return 0;
  return length >= most ? most : static_cast<int>(std::floor(length));
}

}  // namespace

double graph_default(const ProgressRecords& records) {
  // With no records, or only slow ones, this starting value is the result.
  double high = lowest_range_high;
  for (std::int64_t i = 1; i <= records.count(); ++i) high = std::max(high, record_average(records.record(i)));
  return std::min(high, highest_range_high);
}

int speed_height(double average, double range_high) {
  return held_length(tallest_bar * average / range_high, tallest_bar);
}

int comprehension_height(double comprehension) { return held_length(tallest_bar * comprehension / 100, tallest_bar); }

// The colours repeat every nine positions: position 10 takes entry 1, colour 4. The position must
// not be negative.
int bar_colour(int position) { return colour_by_remainder[static_cast<std::size_t>(position % 9)]; }

ScaleLabels scale_labels(double range_high) {
  // Rounded down to whole numbers: a top of 1010 gives 757, 505 and 252.
  const auto part = [&](double share) { return right_justified(number_text(std::floor(share * range_high)), 5); };
  return {right_justified(number_text(range_high), 6), part(0.75), part(0.5), part(0.25)};
}

std::string graph_label(std::int64_t i) {
  const std::int64_t last_two = i % 100;
  // Four characters with the leading zero kept: exercise 105 shows as "  05".
  return std::string(2, ' ') + static_cast<char>('0' + last_two / 10) + static_cast<char>('0' + last_two % 10);
}

LabelRows label_rows(std::int64_t page, std::int64_t n) {
  LabelRows rows;
  (page % 2 == 0 ? rows.even : rows.odd) = "  ";
  // On page 0 exercise 1 opens the odd row, and the indent set above moves the even row two
  // columns right so that the labels interleave. Odd pages indent the other row.
  const std::int64_t first = graph_exercises_per_page * page + 1;
  for (std::int64_t i = first; i < first + graph_exercises_per_page && i <= n; ++i)
    (i % 2 == 1 ? rows.odd : rows.even) += graph_label(i);
  return rows;
}

std::string graph_title(std::int64_t page) {
  const auto first = static_cast<double>(graph_exercises_per_page * page + 1);
  const auto last = static_cast<double>(graph_exercises_per_page * page + graph_exercises_per_page);
  std::string title = "* READING RATES & COMPREHENSION PERCENTAGES FOR EXERCISES" + number_text(first) + "-" +
                      file_number_text(last) + " *   ";
  // Long exercise numbers lose characters from the end, the three blanks first.
  if (title.size() > title_chars) title.resize(title_chars);
  return title;
}

std::array<int, graph_bar_positions> page_heights(const ProgressRecords& records, std::int64_t page,
                                                  double range_high) {
  std::array<int, graph_bar_positions> heights{};
  const std::int64_t first = graph_exercises_per_page * page + 1;
  for (std::int64_t i = first; i < first + graph_exercises_per_page && i <= records.count(); ++i) {
    const std::string record = records.record(i);
    const auto k = static_cast<std::size_t>(i - first);
    // Exercise k of the page, from 0, has its speed at 2k and its comprehension at 2k + 1.
    // Positions past the last record keep height 0.
    heights[2 * k] = speed_height(record_average(record), range_high);
    heights[2 * k + 1] = comprehension_height(record_comprehension(record));
  }
  return heights;
}

}  // namespace kestrave
