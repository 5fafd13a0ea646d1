// The chart drawn with cairo, as the layout has it: the grid, the goal
// lines, the series and the trends, the goals' labels, the frames and the
// legend; and the file written whole or not at all.
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "kvdisk/chart_series.hpp"
#include "kvdisk/progress_chart.hpp"

namespace kestrave::kvdisk {

namespace {

// The panels end at x 650, so the legend stands in the 22 points' gap and beyond to their right.
// legend_top is the baseline of its first entry and legend_step the way down from one entry to the
// next.
constexpr double legend_left = 672;
constexpr double legend_top = 60;
constexpr double legend_step = 19;

enum class Marker { circle, square, triangle, diamond };

// How a series looks. The dash holds the lengths drawn and left out in turn, in the page's units,
// and goes to cairo as it is; a marker that is not filled gets a white inside and a coloured rim.
struct Style {
  double red, green, blue;
  std::vector<double> dash;  // empty: a solid line
  Marker marker;
  bool filled;
  double width;
};

// Told apart in black and white by the line's dashes and the marker.
const Style styles[] = {
    {0.00, 0.35, 0.75, {}, Marker::circle, true, 1.4},
    {0.80, 0.15, 0.10, {6, 3}, Marker::square, true, 1.4},
    {0.10, 0.55, 0.20, {1.5, 2.5}, Marker::triangle, true, 1.4},
    {0.90, 0.50, 0.00, {8, 3, 2, 3}, Marker::circle, false, 1.4},
    {0.50, 0.20, 0.60, {12, 4}, Marker::square, false, 1.4},
    {0.55, 0.35, 0.15, {8, 3, 2, 3, 2, 3}, Marker::triangle, false, 1.4},
    {0.00, 0.00, 0.00, {}, Marker::diamond, true, 2.2},
    {0.00, 0.00, 0.00, {}, Marker::circle, true, 1.2},
    {0.45, 0.45, 0.45, {4, 3}, Marker::square, false, 1.2},
};
// The table is indexed by a series' number: the kinds in their order, then the effective speed
// (the diamond), the quiz and the self-rating. A kind added without a row here would shift the
// last three, so the build stops instead.
static_assert(std::size(styles) == series_count, "a style for every series");

// A trend: its kind's colour, in short dashes, thinner than the series.
const std::vector<double> trend_dash = {4, 3};
constexpr double trend_width = 1.1;

// A line through thousands of results has many points to a column of the
// picture. In each column of half a point only the first, the lowest, the
// highest and the last point of a run are kept, in their order: the line
// drawn looks the same, at a fraction of the cost.
constexpr double column_width = 0.5;

// Thins a line column by column, taking neighbours in the list that fall in one column as a run.
// Points at x 10.0, 10.1, 10.2, 10.3 and 10.4 all lie in column 20; with y 5, 9, 7, 2 and 6 the
// third is dropped, as it is neither an end nor an extreme.
std::vector<ChartPoint> line_vertices(const std::vector<ChartPoint>& points) {
  std::vector<ChartPoint> kept;
  // Only a first guess, capped so that a long series does not reserve room for points that are
  // mostly dropped; the vector still grows past it when needed.
  kept.reserve(std::min(points.size(), std::size_t{4096}));
  std::size_t i = 0;
  while (i < points.size()) {
    const double column = std::floor(points[i].x / column_width);
    std::size_t end = i, low = i, high = i;
    while (end < points.size() && std::floor(points[end].x / column_width) == column) {
      if (points[end].y < points[low].y) low = end;
      if (points[end].y > points[high].y) high = end;
      ++end;
    }
    std::array<std::size_t, 4> run = {i, low, high, end - 1};
    // Sorting the four indices brings the points back into their order along the line and puts
    // equal indices side by side, so that the comparison with the one before drops repeats. A run
    // of one point gives the same index four times and is kept once.
    std::sort(run.begin(), run.end());
    for (std::size_t k = 0; k < run.size(); ++k)
      if (k == 0 || run[k] != run[k - 1]) kept.push_back(points[run[k]]);
    i = end;
  }
  return kept;
}

// Markers that would cover one another: for a series of many results, one
// for each square of the marker's size that results fall in, at the first.
std::vector<ChartPoint> marker_places(const std::vector<ChartPoint>& points) {
  // Short series keep all their markers. From 500 points on, each point is rounded to a cell of
  // 3.2 by 3.2: (100, 50) and (100.5, 51) both fall in cell (31, 16), so only the first of them
  // gets a marker.
  if (points.size() < 500) return points;
  std::vector<ChartPoint> kept;
  std::set<std::pair<long, long>> taken;
  for (const ChartPoint& p : points)
    if (taken.insert({std::lround(p.x / marker_size), std::lround(p.y / marker_size)}).second) kept.push_back(p);
  return kept;
}

enum class Align { left, centre, right };

// Draws the chart's elements on a cairo context it borrows and does not destroy, so the context
// must outlive it. The drawing methods save and restore cairo's state, so that no colour, dash or
// turn leaks into the next element; clip and unclip share one such pair between them.
class Painter {
 public:
  explicit Painter(cairo_t* cr) : cr_(cr) {}

  // The point (x, y) lies on the text's baseline: at its start, middle or end as the alignment
  // says. The width is cairo's advance for the chosen font, so the font must be set before the
  // text is measured; a centred text 40 wide starts 20 before the point.
  void text(double x, double y, const std::string& text, double size, Align align = Align::left, bool bold = false,
            bool upright = true) {
    cairo_save(cr_);
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.c_str(), &extents);
    // Moved first and turned afterwards, so that x and y are still the page's own and the
    // alignment's shift runs along the turned baseline. As y grows downwards in cairo, the
    // negative quarter turn makes the text read upwards.
    cairo_translate(cr_, x, y);
    if (!upright) cairo_rotate(cr_, -M_PI / 2);
    const double shift = align == Align::left ? 0 : align == Align::centre ? extents.x_advance / 2 : extents.x_advance;
    cairo_move_to(cr_, -shift, 0);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_show_text(cr_, text.c_str());
    cairo_restore(cr_);
  }

  // Grey runs from 0, black, to 1, white. With no dash given the count passed to cairo is 0, which
  // means a solid line.
  void line(double x1, double y1, double x2, double y2, double grey, double width, std::vector<double> dash = {}) {
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, grey, grey, grey);
    cairo_set_line_width(cr_, width);
    cairo_set_dash(cr_, dash.data(), static_cast<int>(dash.size()), 0);
    cairo_move_to(cr_, x1, y1);
    cairo_line_to(cr_, x2, y2);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

  // A label as the layout placed it: from (x, y), turned to read upwards
  // when it is not upright; on a white box when it is backed.
  void label(const ChartLabel& l, double size) {
    // The box was already widened round the text when the label was placed, so it is filled as it
    // stands, and before the text, which it would otherwise cover.
    if (l.backed) {
      cairo_save(cr_);
      cairo_set_source_rgb(cr_, 1, 1, 1);
      cairo_rectangle(cr_, l.box.left, l.box.top, l.box.right - l.box.left, l.box.bottom - l.box.top);
      cairo_fill(cr_);
      cairo_restore(cr_);
    }
    cairo_save(cr_);
    // The font and size must stay those that TextMeasure in chart_labels.cpp measures with, or the
    // text would no longer fit the box that was found free for it. The label's point is the start
    // of its text, so nothing is shifted here.
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size);
    cairo_translate(cr_, l.x, l.y);
    if (!l.upright) cairo_rotate(cr_, -M_PI / 2);
    cairo_move_to(cr_, 0, 0);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_show_text(cr_, l.text.c_str());
    cairo_restore(cr_);
  }

  void frame(const ChartBox& box) {
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_line_width(cr_, 0.8);
    cairo_rectangle(cr_, box.left, box.top, box.right - box.left, box.bottom - box.top);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

  // The series' line through its points, then its markers, all of them as
  // one path each so that many points cost little.
  void series(const std::vector<ChartPoint>& points, const Style& style) {
    // A single result has a marker and no line. The test also keeps an empty series away from
    // line_through, which reads the first point.
    if (points.size() > 1) line_through(line_vertices(points), style);
    markers(marker_places(points), style);
  }

  // Needs at least one point. The whole line is stroked as one path, so the dashes run on through
  // the vertices; stroked piece by piece they would start afresh at each point, and close points
  // would make a dashed line look solid.
  void line_through(const std::vector<ChartPoint>& points, const Style& style) {
    cairo_save(cr_);
    cairo_set_source_rgb(cr_, style.red, style.green, style.blue);
    cairo_set_line_width(cr_, style.width);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_dash(cr_, style.dash.data(), static_cast<int>(style.dash.size()), 0);
    cairo_move_to(cr_, points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr_, points[i].x, points[i].y);
    cairo_stroke(cr_);
    cairo_restore(cr_);
  }

  void markers(const std::vector<ChartPoint>& points, const Style& style) {
    cairo_save(cr_);
    for (const ChartPoint& p : points) marker(p, style.marker);
    if (!style.filled) {
      // Hollow: white inside, the colour round it.
      cairo_set_source_rgb(cr_, 1, 1, 1);
      // Filling with preserve keeps the path for the stroke that follows; a plain fill would clear
      // it and leave no rim. As the insides are all filled before the rims are drawn, the rims of
      // overlapping markers stay visible.
      cairo_fill_preserve(cr_);
      cairo_set_line_width(cr_, 1.1);
      cairo_set_source_rgb(cr_, style.red, style.green, style.blue);
      cairo_stroke(cr_);
    } else {
      cairo_set_source_rgb(cr_, style.red, style.green, style.blue);
      cairo_fill(cr_);
    }
    cairo_restore(cr_);
  }

  // Adds one shape to the current path and paints nothing; markers fills or strokes them together.
  // No shape may reach more than 1.3 times marker_size sideways, up or down, since the goals'
  // labels are kept clear of results by marker_reach, which is that much.
  void marker(const ChartPoint& p, Marker shape) {
    const double s = marker_size;
    // Without a new sub-path, cairo would join the arc of a circle to the end of the marker before
    // it with a straight line.
    cairo_new_sub_path(cr_);
    switch (shape) {
      case Marker::circle: cairo_arc(cr_, p.x, p.y, s, 0, 2 * M_PI); break;
      case Marker::square: cairo_rectangle(cr_, p.x - s, p.y - s, 2 * s, 2 * s); break;
      case Marker::triangle:
        cairo_move_to(cr_, p.x, p.y - 1.2 * s);
        cairo_line_to(cr_, p.x + 1.1 * s, p.y + 0.8 * s);
        cairo_line_to(cr_, p.x - 1.1 * s, p.y + 0.8 * s);
        cairo_close_path(cr_);
        break;
      case Marker::diamond:
        cairo_move_to(cr_, p.x, p.y - 1.3 * s);
        cairo_line_to(cr_, p.x + 1.3 * s, p.y);
        cairo_line_to(cr_, p.x, p.y + 1.3 * s);
        cairo_line_to(cr_, p.x - 1.3 * s, p.y);
        cairo_close_path(cr_);
        break;
    }
  }

  // Leaves cairo's state saved, so each call needs one unclip after it. A clip in cairo can only
  // be narrowed, and restoring the saved state is what opens it again for the other panel.
  void clip(const ChartBox& box) {
    cairo_save(cr_);
    cairo_rectangle(cr_, box.left, box.top, box.right - box.left, box.bottom - box.top);
    cairo_clip(cr_);
  }
  void unclip() { cairo_restore(cr_); }

 private:
  cairo_t* cr_;
};

void draw_legend(Painter& paint, const ChartLayout& layout) {
  double y = legend_top;
  // With no trends their entry counts as already listed. Otherwise it is put in once, just before
  // the first comprehension series, and so below the speeds when these come first.
  bool trend_listed = layout.trends.empty();
  for (const ChartSeries& s : layout.series) {
    const Style& style = styles[static_cast<std::size_t>(s.style)];
    if (s.panel == ChartPanel::comprehension && !trend_listed) {
      // The trends: in their kinds' colours; listed in black.
      paint.line(legend_left, y - 3.5, legend_left + 26, y - 3.5, 0, trend_width, trend_dash);
      paint.text(legend_left + 34, y, "Trend to the goal date", 9);
      y += legend_step;
      trend_listed = true;
    }
    // Moves the comprehension entries down beside their own panel, to y 380 at the least. After
    // seven speed series and the trend's entry y is 60 + 8 * 19 = 212, so the next entry jumps to
    // 380 and the one after it stands at 399.
    if (s.panel == ChartPanel::comprehension && y < comprehension_box.top + 8) y = comprehension_box.top + 8;
    paint.line_through({{legend_left, y - 3.5}, {legend_left + 26, y - 3.5}}, style);
    paint.markers({{legend_left + 13, y - 3.5}}, style);
    paint.text(legend_left + 34, y, s.label, 9);
    y += legend_step;
  }
}

// Paints from the back to the front, each step covering what came before, so the order of the
// steps is part of the picture.
void draw(cairo_t* cr, const ChartLayout& layout) {
  Painter paint(cr);
  // An RGB24 image starts out black, and an SVG or PDF page has no background of its own, so the
  // page is made white first.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  paint.text(chart_width / 2, 30, layout.title, 16, Align::centre, true);
  // A layout with a message shows only that and the title; the panels, ticks and series are not
  // looked at.
  if (!layout.message.empty()) {
    paint.text(chart_width / 2, chart_height / 2, layout.message, 13, Align::centre);
    return;
  }
  const ChartBox& sp = layout.speed_panel;
  const ChartBox& cp = layout.comprehension_panel;
  for (const ChartTick& t : layout.speed_ticks) {
    paint.line(sp.left, t.at, sp.right, t.at, 0.85, 0.5);
    paint.text(sp.left - 6, t.at + 3.5, t.label, 9, Align::right);
  }
  for (const ChartTick& t : layout.comprehension_ticks) {
    paint.line(cp.left, t.at, cp.right, t.at, 0.85, 0.5);
    paint.text(cp.left - 6, t.at + 3.5, t.label, 9, Align::right);
  }
  // The panels share one date axis: a date's grid line runs through both at the same x, while its
  // tick and label stand only under the lower one.
  for (const ChartTick& t : layout.date_ticks) {
    paint.line(t.at, sp.top, t.at, sp.bottom, 0.85, 0.5);
    paint.line(t.at, cp.top, t.at, cp.bottom, 0.85, 0.5);
    paint.line(t.at, cp.bottom, t.at, cp.bottom + 4, 0, 0.8);
    paint.text(t.at, cp.bottom + 15, t.label, 9, Align::centre);
  }
  paint.text(24, (sp.top + sp.bottom) / 2, layout.speed_axis, 11, Align::centre, false, false);
  paint.text(24, (cp.top + cp.bottom) / 2, layout.comprehension_axis, 11, Align::centre, false, false);
  paint.text((cp.left + cp.right) / 2, cp.bottom + 34, layout.date_axis, 11, Align::centre);

  const std::vector<double> goal_dash = {3, 3};
  for (const ChartLine& g : layout.goal_speed) paint.line(sp.left, g.at, sp.right, g.at, 0.3, 1, goal_dash);
  for (const ChartLine& g : layout.goal_comprehension) paint.line(cp.left, g.at, cp.right, g.at, 0.3, 1, goal_dash);
  for (const ChartLine& g : layout.goal_date) {
    paint.line(g.at, sp.top, g.at, sp.bottom, 0.3, 1, goal_dash);
    paint.line(g.at, cp.top, g.at, cp.bottom, 0.3, 1, goal_dash);
  }

  // The effective speed beneath the kinds' own speeds, the trends over them.
  for (const bool effective : {true, false})
    for (const ChartSeries& s : layout.series) {
      // The first round lets only the effective speed through, the second all the other series,
      // comprehension included.
      if ((s.style == static_cast<int>(effective_series)) != effective) continue;
      paint.clip(s.panel == ChartPanel::speed ? sp : cp);
      paint.series(s.points, styles[static_cast<std::size_t>(s.style)]);
      paint.unclip();
    }
  paint.clip(sp);
  for (const ChartTrend& t : layout.trends) {
    const Style& kind = styles[static_cast<std::size_t>(t.style)];
    // The style is made up for the trend from its kind's colour. The marker and the fill are there
    // only to complete the struct, as line_through does not use them.
    paint.line_through({t.from, t.to}, {kind.red, kind.green, kind.blue, trend_dash, kind.marker, false, trend_width});
  }
  paint.unclip();
  // The labels last, so that a backed one covers what runs under it.
  for (const auto* lines : {&layout.goal_speed, &layout.goal_comprehension, &layout.goal_date})
    for (const ChartLine& g : *lines) paint.label(g.shown, chart_label_size);
  paint.frame(sp);
  paint.frame(cp);
  draw_legend(paint, layout);
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

enum class Format { png, svg, pdf };

// Lowers only the letters A to Z, whatever the locale: "Chart.PNG" gives ".png". A name without an
// extension gives an empty string, and so does a file called just ".png", whose dot starts the
// name.
std::string lower_extension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return extension;
}

// Once refused_chart_file has let the name pass, only three extensions are left, so what is
// neither PNG nor SVG is PDF. An extension added there needs its own case here, or it would be
// written as PDF.
Format format_of(const std::string& path) {
  if (auto refused = refused_chart_file(path)) throw ChartError(*refused);
  const std::string extension = lower_extension(path);
  if (extension == ".png") return Format::png;
  if (extension == ".svg") return Format::svg;
  return Format::pdf;
}

// A cairo object that has failed keeps its error and ignores later calls, so one check after many
// drawing calls is enough. The message names the file the user asked for, not the temporary one.
void check(cairo_status_t status, const std::string& path) {
  if (status != CAIRO_STATUS_SUCCESS) throw ChartError(path + ": " + cairo_status_to_string(status));
}

// Writes the chart to file, while path serves only for messages. SVG and PDF surfaces write to the
// file themselves; PNG is drawn in memory and written at the end.
void draw_into(Format format, const ChartLayout& layout, const std::string& file, const std::string& path) {
  Surface surface;
  if (format == Format::png)
    surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(chart_width * chart_png_scale),
                                             static_cast<int>(chart_height * chart_png_scale)));
  else if (format == Format::svg) surface.reset(cairo_svg_surface_create(file.c_str(), chart_width, chart_height));
  else surface.reset(cairo_pdf_surface_create(file.c_str(), chart_width, chart_height));
  check(cairo_surface_status(surface.get()), path);
  if (format == Format::pdf) {
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, layout.title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "kvdisk (Kestrave)");
  }
  {
    const Context cr(cairo_create(surface.get()));
    // The image has chart_png_scale pixels to a unit of the page, so that draw can use the same
    // coordinates for all three formats.
    if (format == Format::png) cairo_scale(cr.get(), chart_png_scale, chart_png_scale);
    draw(cr.get(), layout);
    check(cairo_status(cr.get()), path);
    cairo_show_page(cr.get());
  }
  // The image has to be written before the surface is finished, as a finished surface can no
  // longer be used for that. For SVG and PDF, finishing writes out what is left, so the last check
  // is the one that sees a failure there.
  if (format == Format::png) check(cairo_surface_write_to_png(surface.get(), file.c_str()), path);
  cairo_surface_finish(surface.get());
  check(cairo_surface_status(surface.get()), path);
}

}  // namespace

std::optional<std::string> refused_chart_file(const std::string& path) {
  const std::string extension = lower_extension(path);
  if (extension == ".png" || extension == ".svg" || extension == ".pdf") return std::nullopt;
  return path + ": the chart is written as .png, .svg or .pdf, not \"" + extension + "\"";
}

// The format is settled first, so a refused name throws before a temporary file exists.
void draw_chart(const ChartLayout& layout, const std::string& path) {
  const Format format = format_of(path);
  // Drawn beside the file, then put in its place: a chart that fails
  // leaves no half-written file, and an old chart stays as it was.
  std::string file = path + ".XXXXXX";
  // mkstemp puts the real name in place of the X's, so file names the temporary file from here on.
  // It lies in the same folder as the chart, since rename cannot move a file to another file
  // system.
  const int fd = mkstemp(file.data());
  if (fd < 0) throw ChartError(path + ": cannot be written");
  // The mask can be read only by setting it, so it is put back at once. mkstemp makes a file that
  // only its owner can read; with a mask of 022 the chart gets 0644, as a file made in the
  // ordinary way would.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  try {
    draw_into(format, layout, file, path);
  } catch (...) {
    std::remove(file.c_str());
    throw;
  }
  if (std::rename(file.c_str(), path.c_str()) != 0) {
    std::remove(file.c_str());
    throw ChartError(path + ": cannot be written");
  }
}

}  // namespace kestrave::kvdisk
