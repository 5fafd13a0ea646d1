// A chart of a student's stored results, drawn with cairo as PNG, SVG or
// PDF: words per minute against the date in the top panel (one series per
// kind, and the effective speed of the readings), comprehension in the
// bottom panel (quizzes and self-ratings apart), the goals drawn in, and
// each kind's trend (the summary's line) dashed on to the goal date.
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
// The room inside each panel's frame before the first and after the last
// day, under 0 and over the top value, so that no marker sits on the frame.
inline constexpr double chart_margin = 10;
// The size of the goals' labels, in points.
inline constexpr double chart_label_size = 9;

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

// A text on the chart, drawn from (x, y) on its baseline, upright or
// turned to read upwards; box is what it covers. It is put where no
// series, trend or other goal line runs; backed when there is no such
// place, as it is then drawn on a white box over them.
struct ChartLabel {
  std::string text;
  double x = 0, y = 0;
  bool upright = true;
  ChartBox box;
  bool backed = false;
};

struct ChartLine {
  double at = 0;  // y of a goal value, x of the goal date
  std::string label;
  ChartLabel shown;  // the label as placed
};

// A kind's trend, the summary's straight line, dashed in the kind's colour
// from its last result's day to the goal date (cut where it leaves the
// speed axis).
struct ChartTrend {
  std::string label;  // the kind's series label
  int style = 0;      // the kind's series style
  ChartPoint from;
  ChartPoint to;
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
  std::vector<ChartTrend> trends;                                    // only with a goal date drawn
  std::vector<ChartLine> goal_speed, goal_comprehension, goal_date;  // at most one each
};

// Where each result goes. The date axis runs from the first result's day
// to the day after the last one (or after the goal date, if later), inside
// the margin; the results of one day share it in their order, the i-th of
// n at day + (i + 0.5) / n. Speeds run from 0 to a round figure above the
// highest speed and the goal, comprehension from 0 to 100, both inside the
// margin. A trend's day d is at d + 0.5, as a day's one result is.
ChartLayout lay_out_chart(const StudentResults& results);

// The labels of the goal lines placed on a layout whose series, trends
// and goal lines are set (lay_out_chart does it last).
void place_goal_labels(ChartLayout& layout);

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
