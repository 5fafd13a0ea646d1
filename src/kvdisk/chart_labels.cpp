// The goals' labels placed where they can be read: beside their line, at
// the first place along it that no series, trend or other goal line runs
// through, else on a white box at the first place. The texts are measured
// in the font the drawing uses, so that the boxes are what is drawn.
#include <cairo.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "kvdisk/chart_series.hpp"
#include "kvdisk/progress_chart.hpp"

namespace kestrave::kvdisk {

namespace {

// Room between a label and its line, and between a label and the frame.
constexpr double label_gap = 4;
// A label's box is kept this far from what runs past it, and a backed
// label's white box reaches this far round its text.
constexpr double label_clearance = 1.5;
// The places tried along a line: its two ends and the steps between.
constexpr int label_steps = 8;

struct TextSize {
  double advance = 0;
  double ascent = 0;
  double descent = 0;
};

class TextMeasure {
 public:
  TextMeasure()
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1), cairo_surface_destroy),
        cr_(cairo_create(surface_.get()), cairo_destroy) {
    cairo_select_font_face(cr_.get(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_.get(), chart_label_size);
  }
  TextSize operator()(const std::string& text) const {
    cairo_text_extents_t extents;
    cairo_text_extents(cr_.get(), text.c_str(), &extents);
    cairo_font_extents_t font;
    cairo_font_extents(cr_.get(), &font);
    return {extents.x_advance, font.ascent, font.descent};
  }

 private:
  std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr_;
};

struct Segment {
  ChartPoint a, b;
};

// What a label must keep clear of in one panel: lines and markers' boxes.
struct Obstacles {
  std::vector<Segment> segments;
  std::vector<ChartBox> boxes;
};

bool inside(const ChartBox& box, const ChartPoint& p) {
  return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

bool overlap(const ChartBox& a, const ChartBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// Whether the segment passes through the box: cut to the box's x range,
// then its y range there compared with the box's (Liang-Barsky in short).
bool crosses(const ChartBox& box, const Segment& s) {
  if (inside(box, s.a) || inside(box, s.b)) return true;
  double t0 = 0, t1 = 1;
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  const auto clip = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  return clip(-dx, s.a.x - box.left) && clip(dx, box.right - s.a.x) && clip(-dy, s.a.y - box.top) &&
         clip(dy, box.bottom - s.a.y) && t0 <= t1;
}

bool free_at(const ChartBox& box, const Obstacles& obstacles) {
  const ChartBox wide{box.left - label_clearance, box.top - label_clearance, box.right + label_clearance,
                      box.bottom + label_clearance};
  for (const ChartBox& b : obstacles.boxes)
    if (overlap(wide, b)) return false;
  for (const Segment& s : obstacles.segments)
    if (crosses(wide, s)) return false;
  return true;
}

void add_series(Obstacles& out, const ChartLayout& layout, ChartPanel panel) {
  for (const ChartSeries& s : layout.series) {
    if (s.panel != panel) continue;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
      const ChartPoint& p = s.points[i];
      out.boxes.push_back({p.x - marker_reach, p.y - marker_reach, p.x + marker_reach, p.y + marker_reach});
      if (i > 0) out.segments.push_back({s.points[i - 1], p});
    }
  }
}

// The first free place of the candidates, else the first backed.
ChartLabel placed(std::vector<ChartLabel> candidates, Obstacles& obstacles) {
  for (ChartLabel& c : candidates)
    if (free_at(c.box, obstacles)) {
      obstacles.boxes.push_back(c.box);
      return c;
    }
  ChartLabel backed = candidates.front();
  backed.backed = true;
  backed.box = {backed.box.left - label_clearance, backed.box.top - label_clearance, backed.box.right + label_clearance,
                backed.box.bottom + label_clearance};
  obstacles.boxes.push_back(backed.box);
  return backed;
}

// Above and below a level line, from its left end to its right.
std::vector<ChartLabel> beside_level(const ChartBox& panel, double y, const std::string& text, const TextSize& size) {
  std::vector<ChartLabel> out;
  const double first = panel.left + label_gap, last = std::max(first, panel.right - label_gap - size.advance);
  for (int step = 0; step <= label_steps; ++step) {
    const double x = first + (last - first) * step / label_steps;
    for (const double baseline : {y - label_gap - size.descent, y + label_gap + size.ascent}) {
      const ChartBox box{x, baseline - size.ascent, x + size.advance, baseline + size.descent};
      if (box.top < panel.top + 1 || box.bottom > panel.bottom - 1) continue;
      out.push_back({text, x, baseline, true, box, false});
    }
  }
  return out;
}

// Left and right of an upright line, reading upwards, from its top down.
std::vector<ChartLabel> beside_upright(const ChartBox& panel, double x, const std::string& text, const TextSize& size) {
  std::vector<ChartLabel> out;
  const double first = panel.top + label_gap + size.advance, last = std::max(first, panel.bottom - label_gap);
  for (int step = 0; step <= label_steps; ++step) {
    const double y = first + (last - first) * step / label_steps;
    // Turned, the text's ascent lies to the left of its baseline.
    for (const double baseline : {x - label_gap - size.descent, x + label_gap + size.ascent}) {
      const ChartBox box{baseline - size.ascent, y - size.advance, baseline + size.descent, y};
      if (box.left < panel.left + 1 || box.right > panel.right - 1) continue;
      out.push_back({text, baseline, y, false, box, false});
    }
  }
  return out;
}

}  // namespace

void place_goal_labels(ChartLayout& layout) {
  const TextMeasure measure;
  const ChartBox& sp = layout.speed_panel;
  const ChartBox& cp = layout.comprehension_panel;
  Obstacles speed, comprehension;
  add_series(speed, layout, ChartPanel::speed);
  add_series(comprehension, layout, ChartPanel::comprehension);
  for (const ChartTrend& t : layout.trends) speed.segments.push_back({t.from, t.to});
  // Each label keeps clear of the other goals' lines too.
  for (const ChartLine& g : layout.goal_date) {
    speed.segments.push_back({{g.at, sp.top}, {g.at, sp.bottom}});
    comprehension.segments.push_back({{g.at, cp.top}, {g.at, cp.bottom}});
  }
  Obstacles date_obstacles = speed;
  for (const ChartLine& g : layout.goal_speed) date_obstacles.segments.push_back({{sp.left, g.at}, {sp.right, g.at}});

  const auto fallback = [](std::vector<ChartLabel> candidates, const ChartLabel& plain) {
    if (candidates.empty()) candidates.push_back(plain);
    return candidates;
  };
  for (ChartLine& g : layout.goal_speed) {
    const TextSize size = measure(g.label);
    const ChartLabel plain{g.label, sp.left + label_gap, g.at - label_gap, true, {}, false};
    g.shown = placed(fallback(beside_level(sp, g.at, g.label, size), plain), speed);
    date_obstacles.boxes.push_back(g.shown.box);
  }
  for (ChartLine& g : layout.goal_comprehension) {
    const TextSize size = measure(g.label);
    const ChartLabel plain{g.label, cp.left + label_gap, g.at - label_gap, true, {}, false};
    g.shown = placed(fallback(beside_level(cp, g.at, g.label, size), plain), comprehension);
  }
  for (ChartLine& g : layout.goal_date) {
    const TextSize size = measure(g.label);
    const ChartLabel plain{g.label, g.at - label_gap, sp.top + label_gap + size.advance, false, {}, false};
    g.shown = placed(fallback(beside_upright(sp, g.at, g.label, size), plain), date_obstacles);
  }
}

}  // namespace kestrave::kvdisk
