// What the chart's layout and its drawing share: the page's two panels and
// the series, one a kind in the order of the kinds' names, then the
// effective speed and the two kinds of comprehension.
#pragma once

#include <cstddef>
#include <iterator>

#include "kvdisk/progress_chart.hpp"
#include "kvdisk/progress_results.hpp"
#include "student/exercise_kind.hpp"

namespace kestrave::kvdisk {

// The page: the two panels on the left, the legend on the right.
inline constexpr ChartBox speed_box{72, 52, 650, 340};
inline constexpr ChartBox comprehension_box{72, 372, 650, 522};

inline constexpr std::size_t effective_series = exercise_kinds.size(), quiz_series = effective_series + 1,
                             self_rating_series = effective_series + 2, series_count = effective_series + 3;
inline constexpr const char* other_series_labels[] = {"Effective speed (readings)", "Quiz", "Self-rating"};
static_assert(effective_series + std::size(other_series_labels) == series_count, "a label for every series");

// The legend's label of a series: a kind's own label, or the effective
// speed's or a comprehension's.
constexpr const char* series_label(std::size_t series) {
  return series < effective_series ? exercise_kinds[series].label : other_series_labels[series - effective_series];
}

// A marker's half width, and the most a marker reaches from its point.
inline constexpr double marker_size = 3.2;
inline constexpr double marker_reach = 1.3 * marker_size;

}  // namespace kestrave::kvdisk
