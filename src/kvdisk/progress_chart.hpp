// A chart of a student's stored results, drawn with cairo as PNG, SVG or
// PDF: words per minute against the date in the top panel (one series per
// kind, and the effective speed of the readings), comprehension in the
// bottom panel (quizzes and self-ratings apart), the goals drawn in.
//
// The layout is worked out apart from the drawing, in the page's points
// (A4 landscape, 842 x 595, y downwards), so that where each result lands
// can be known without drawing it; the drawing only follows the layout.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kvdisk/progress_results.hpp"

namespace kestrave::kvdisk {

inline constexpr double chart_width = 842;
inline constexpr double chart_height = 595;
// A PNG has this many pixels to the point: 1684 x 1190, about 144 dots an inch.
inline constexpr double chart_png_scale = 2;

struct ChartPoint {
  double x = 0;
  double y = 0;
  bool operator==(const ChartPoint&) const = default;
};

struct ChartBox {
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct ChartTick {
  double at = 0;  // x for the dates, y for the values
  std::string label;
};

enum class ChartPanel { speed, comprehension };

struct ChartSeries {
  std::string label;
  int style = 0;  // the line, marker and colour: its place in the styles' table
  ChartPanel panel = ChartPanel::speed;
  std::vector<ChartPoint> points;  // in record order
};

struct ChartLine {
  double at = 0;  // y of a goal value, x of the goal date
  std::string label;
};

struct ChartLayout {
  std::string title;
  std::string message;  // for a student with no results, in place of the panels
  ChartBox speed_panel;
  ChartBox comprehension_panel;
  std::string date_axis = "Date";
  std::string speed_axis = "Words per minute";
  std::string comprehension_axis = "Comprehension %";
  std::vector<ChartTick> date_ticks;
  std::vector<ChartTick> speed_ticks;
  std::vector<ChartTick> comprehension_ticks;
  std::vector<ChartSeries> series;                                   // only those with points
  std::vector<ChartLine> goal_speed, goal_comprehension, goal_date;  // at most one each
};

// Where each result goes. The date axis runs from the first result's day
// to the day after the last one (or after the goal date, if later); the
// results of one day share it in their order, the i-th of n at
// day + (i + 0.5) / n. Speeds run from 0 to a round figure above the
// highest speed and the goal, comprehension from 0 to 100.
ChartLayout lay_out_chart(const StudentResults& results);

class ChartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Why a chart cannot be written into the file path: its extension is not
// .png, .svg or .pdf (in any case); nothing for one it can.
std::optional<std::string> refused_chart_file(const std::string& path);

// Draws the layout into the file path, as PNG, SVG or PDF by its
// extension (in any case); another extension, or a file that cannot be
// written, is a ChartError.
void draw_chart(const ChartLayout& layout, const std::string& path);

}  // namespace kestrave::kvdisk
