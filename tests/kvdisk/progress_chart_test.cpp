// The progress chart: where three known results land, found again in the
// SVG that cairo writes; the PNG read back with its pixels; the PDF's text
// as pdftotext reads it; the empty chart; the results a chart leaves out.
#include "kvdisk/progress_chart.hpp"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "results_of_each_kind.hpp"
#include "temporary_folder.hpp"

namespace kestrave::kvdisk {
namespace {

namespace fs = std::filesystem;

// cairo and fontconfig keep their font caches for the life of the process;
// emptied at its end, so that the leak checker sees only real leaks.
struct FontCaches : ::testing::Environment {
  void TearDown() override {
    cairo_debug_reset_static_data();
    FcFini();
  }
};
const auto* const font_caches = ::testing::AddGlobalTestEnvironment(new FontCaches);

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string pdf_text(const fs::path& pdf) {
  const std::string command = "pdftotext -layout '" + pdf.string() + "' - 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string text;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
  if (pipe) pclose(pipe);
  return text;
}

// The points of each path of an SVG, in the order of its "d" attribute
// (the commands' letters skipped, the numbers taken in pairs).
std::vector<std::vector<ChartPoint>> svg_paths(const std::string& svg) {
  std::vector<std::vector<ChartPoint>> paths;
  for (std::size_t at = svg.find(" d=\""); at != std::string::npos; at = svg.find(" d=\"", at)) {
    at += 4;
    const std::size_t end = svg.find('"', at);
    std::vector<double> numbers;
    const char* p = svg.c_str() + at;
    const char* const stop = svg.c_str() + end;
    while (p < stop) {
      char* after = nullptr;
      const double value = std::strtod(p, &after);
      if (after == p) {
        ++p;
      } else {
        numbers.push_back(value);
        p = after;
      }
    }
    std::vector<ChartPoint> points;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    paths.push_back(points);
    at = end;
  }
  return paths;
}

bool near(const std::vector<ChartPoint>& a, const std::vector<ChartPoint>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i].x - b[i].x) > 0.01 || std::abs(a[i].y - b[i].y) > 0.01) return false;
  return true;
}

bool has_path(const std::vector<std::vector<ChartPoint>>& paths, const std::vector<ChartPoint>& wanted) {
  for (const auto& p : paths)
    if (near(p, wanted)) return true;
  return false;
}

std::string describe(const std::vector<ChartPoint>& points) {
  std::string out;
  for (const auto& p : points) out += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") ";
  return out;
}

// Two quizzed on-screen readings on 07/01/85, then an other reading with a
// self-rating on 07/03/85: three days on the date axis, from x 82 to 640
// (the frame from 72 to 650, less its margin of 10), so the results stand
// at days 0.25, 0.75 and 2.5 of 3. The highest speed, 400, puts the top of
// the speed axis at 500 (y 330 to 62, in the frame from 340 to 52);
// comprehension runs 0 to 100 over y 512 to 382 (in 522 to 372).
StudentResults three_results() {
  StudentResults r;
  r.name = "JO SMITH";
  const DayNumber first = day_number(1985, 7, 1);
  r.results = {
      {1, first, 'C', 200, 80, false},
      {2, first, 'C', 300, 90, false},
      {3, first + 2, 'O', 400, 50, true},
  };
  return r;
}

const double x1 = 82 + 558 * 0.25 / 3, x2 = 82 + 558 * 0.75 / 3, x3 = 82 + 558 * 2.5 / 3;

TEST(ProgressChart, LaysOutThreeResultsAtKnownPlaces) {
  const ChartLayout layout = lay_out_chart(three_results());
  EXPECT_EQ(layout.title, "Reading progress of JO SMITH, 1985-07-01 to 1985-07-03");
  ASSERT_EQ(layout.series.size(), 5u);
  const std::vector<std::pair<std::string, std::vector<ChartPoint>>> expected = {
      {"On-screen reading", {{x1, 222.8}, {x2, 169.2}}},
      {"Other reading", {{x3, 115.6}}},
      // 200 x 80 %, 300 x 90 %, 400 x 50 %
      {"Effective speed (readings)", {{x1, 244.24}, {x2, 185.28}, {x3, 222.8}}},
      {"Quiz", {{x1, 408}, {x2, 395}}},
      {"Self-rating", {{x3, 447}}},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(layout.series[i].label, expected[i].first);
    EXPECT_TRUE(near(layout.series[i].points, expected[i].second))
        << expected[i].first << ": " << describe(layout.series[i].points);
  }
  std::vector<std::string> dates, speeds;
  for (const auto& t : layout.date_ticks) dates.push_back(t.label);
  for (const auto& t : layout.speed_ticks) speeds.push_back(t.label);
  EXPECT_EQ(dates, (std::vector<std::string>{"1985-07-01", "1985-07-02", "1985-07-03", "1985-07-04"}));
  EXPECT_EQ(speeds, (std::vector<std::string>{"0", "100", "200", "300", "400", "500"}));
  EXPECT_NEAR(layout.date_ticks[1].at, 82 + 558.0 / 3, 1e-9);
  EXPECT_NEAR(layout.speed_ticks[4].at, 115.6, 1e-9);
  EXPECT_TRUE(layout.trends.empty()) << "no goal date, nothing to head for";
}

TEST(ProgressChart, GoalsWidenTheAxesAndAreDrawnIn) {
  StudentResults r = three_results();
  r.goal_speed = 900;
  r.goal_comprehension = 75;
  r.goal_day = day_number(1985, 7, 10);
  const ChartLayout layout = lay_out_chart(r);
  // 900 x 1.08 gives an axis to 1000; the date axis runs to 07/11/85.
  ASSERT_EQ(layout.goal_speed.size(), 1u);
  EXPECT_NEAR(layout.goal_speed[0].at, 330 - 0.9 * 268, 1e-9);
  EXPECT_EQ(layout.goal_speed[0].label, "Goal 900 wpm by 1985-07-10");
  ASSERT_EQ(layout.goal_comprehension.size(), 1u);
  EXPECT_NEAR(layout.goal_comprehension[0].at, 512 - 0.75 * 130, 1e-9);
  ASSERT_EQ(layout.goal_date.size(), 1u);
  EXPECT_NEAR(layout.goal_date[0].at, 82 + 558 * 9.5 / 10, 1e-9);
  EXPECT_EQ(layout.goal_date[0].label, "Goal date 1985-07-10");
  EXPECT_NEAR(layout.series[0].points[0].x, 82 + 558 * 0.25 / 10, 1e-9);
}

TEST(ProgressChart, GoalsADamagedFileHoldsAreNoneAndAFarGoalDateIsOnlyNamed) {
  StudentProgress progress;
  progress.student.goal_speed = 1e30f;
  progress.student.goal_comprehension = -5;
  progress.student.goal_date = "12/31/79";
  StudentResults r = stored_results(progress);
  EXPECT_EQ(r.goal_speed, 0);
  EXPECT_EQ(r.goal_comprehension, 0);
  ASSERT_TRUE(r.goal_day);
  EXPECT_EQ(iso_day(*r.goal_day), "2079-12-31");
  r.results = three_results().results;
  r.goal_speed = 600;
  const ChartLayout layout = lay_out_chart(r);
  EXPECT_TRUE(layout.goal_date.empty());
  EXPECT_NEAR(layout.series[0].points[0].x, x1, 1e-9) << "the date axis as without a goal date";
  ASSERT_EQ(layout.goal_speed.size(), 1u);
  EXPECT_EQ(layout.goal_speed[0].label, "Goal 600 wpm by 2079-12-31");
}

// The effective speed is the readings' own: a manual reading counts, a
// drill on the same day does not.
TEST(ProgressChart, TheEffectiveSpeedIsOfTheReadingsOnly) {
  StudentResults r;
  r.name = "JO SMITH";
  const DayNumber day = day_number(1985, 7, 1);
  r.results = {{1, day, 'M', 300, 80, false}, {2, day, 'D', 400, 70, true}};
  const ChartLayout layout = lay_out_chart(r);
  std::vector<std::string> labels;
  for (const auto& series : layout.series) labels.push_back(series.label);
  ASSERT_EQ(labels, (std::vector<std::string>{"Manual reading", "Push down drill", "Effective speed (readings)", "Quiz",
                                              "Self-rating"}));
  ASSERT_EQ(layout.series[2].points.size(), 1u);
  EXPECT_EQ(layout.series[2].points[0].x, layout.series[0].points[0].x);
}

// One result of each kind, the drills first: each kind is a series of its
// own under its label, in the kinds' order, and only the three readings
// make the effective speed.
TEST(ProgressChart, EveryKindIsASeriesOfItsOwn) {
  const StudentResults r = testing::results_of_each_kind();
  const ChartLayout layout = lay_out_chart(r);
  std::vector<std::string> labels;
  for (const auto& series : layout.series) labels.push_back(series.label);
  ASSERT_EQ(labels, (std::vector<std::string>{"On-screen reading", "Manual reading", "Other reading", "Push down drill",
                                              "Push up drill", "Power drill", "Effective speed (readings)", "Quiz",
                                              "Self-rating"}));
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(layout.series[i].points.size(), 1u) << labels[i];
  // The series of C, M and O stand at days 5, 4 and 3: the effective
  // speed at the same places.
  ASSERT_EQ(layout.series[6].points.size(), 3u);
  EXPECT_EQ(layout.series[6].points[0].x, layout.series[2].points[0].x);
  EXPECT_EQ(layout.series[6].points[1].x, layout.series[1].points[0].x);
  EXPECT_EQ(layout.series[6].points[2].x, layout.series[0].points[0].x);
  EXPECT_EQ(layout.series[7].points.size(), 2u);  // the quizzes of C and M
  EXPECT_EQ(layout.series[8].points.size(), 4u);
}

TEST(ProgressChart, TheTitleNamesTheStudentAsTheScreenShowsTheName) {
  StudentProgress progress;
  progress.student.name = "JOS\x90 P\x90REZ";  // the PC's characters on the disk
  progress.name = "JOS\u00c9 P\u00c9REZ";      // as the export reads them
  StudentResults r = stored_results(progress);
  r.results = three_results().results;
  EXPECT_EQ(lay_out_chart(r).title, "Reading progress of JOS\u00c9 P\u00c9REZ, 1985-07-01 to 1985-07-03");
  r.name = "JO\x01";
  r.results.clear();
  EXPECT_EQ(lay_out_chart(r).title, "Reading progress of JO?");
}

// Three kinds with trends and a goal date two weeks after the last result:
// on-screen readings rising 100 a week, push down drills falling as fast,
// push up drills rising 200 a day. The date axis runs 07/01 to 07/23 (22
// days over x 82 to 640); the goal, 500, puts the speed axis at 600 (y 330
// to 62).
StudentResults heading_for_the_goal() {
  StudentResults r;
  r.name = "JO SMITH";
  r.goal_speed = 500;
  r.goal_comprehension = 80;
  const DayNumber first = day_number(1985, 7, 1);
  r.goal_day = first + 21;
  r.results = {
      {1, first, 'C', 200, 80, false},     {2, first, 'D', 400, 80, false},     {3, first, 'U', 300, 80, false},
      {4, first + 1, 'U', 500, 80, false}, {5, first + 7, 'C', 300, 70, false}, {6, first + 7, 'D', 300, 70, false},
  };
  return r;
}

double day_x(double day) { return 82 + day / 22 * 558; }
double speed_y(double speed) { return 330 - speed / 600 * 268; }

// Each kind's trend runs from its last result's day to the goal date, as
// the summary's line; one that leaves the speed axis ends where it leaves.
TEST(ProgressChart, EachKindsTrendRunsDashedToTheGoalDate) {
  const ChartLayout layout = lay_out_chart(heading_for_the_goal());
  ASSERT_EQ(layout.trends.size(), 3u);
  const struct {
    std::string label;
    ChartPoint from, to;
  } expected[] = {
      {"On-screen reading", {day_x(7.5), speed_y(300)}, {day_x(21.5), speed_y(500)}},
      {"Push down drill", {day_x(7.5), speed_y(300)}, {day_x(21.5), speed_y(100)}},
      // 500 on 07/02, 600 (the top) half a day later.
      {"Push up drill", {day_x(1.5), speed_y(500)}, {day_x(2), speed_y(600)}},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const ChartTrend& t = layout.trends[i];
    EXPECT_EQ(t.label, expected[i].label);
    EXPECT_TRUE(near({t.from, t.to}, {expected[i].from, expected[i].to}))
        << t.label << ": " << describe({t.from, t.to});
  }
  EXPECT_EQ(layout.trends[0].style, layout.series[0].style) << "in the kind's colour";

  StudentResults no_date = heading_for_the_goal();
  no_date.goal_day.reset();
  EXPECT_TRUE(lay_out_chart(no_date).trends.empty());
}

bool crosses_box(const ChartBox& box, ChartPoint a, ChartPoint b) {
  // Sampled finely: a label's box is some points across.
  for (int i = 0; i <= 200; ++i) {
    const double t = i / 200.0;
    const ChartPoint p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    if (p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom) return true;
  }
  return false;
}

// What runs through a box: a series' line or marker, or a trend.
std::string through(const ChartLayout& layout, const ChartBox& box) {
  for (const ChartSeries& s : layout.series)
    for (std::size_t i = 0; i < s.points.size(); ++i) {
      const ChartPoint& p = s.points[i];
      if (p.x + 3.2 >= box.left && p.x - 3.2 <= box.right && p.y + 3.2 >= box.top && p.y - 3.2 <= box.bottom)
        return s.label + "'s marker";
      if (i > 0 && crosses_box(box, s.points[i - 1], p)) return s.label + "'s line";
    }
  for (const ChartTrend& t : layout.trends)
    if (crosses_box(box, t.from, t.to)) return t.label + "'s trend";
  return "";
}

bool within(const ChartBox& inner, const ChartBox& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// The push up drill's 500 sits on the goal speed's line where its label
// would begin, and the first quizzes on the goal comprehension's: the
// labels go where nothing runs, inside their panels, beside their lines.
TEST(ProgressChart, TheGoalsLabelsStandWhereNoSeriesOrTrendRuns) {
  const ChartLayout layout = lay_out_chart(heading_for_the_goal());
  ASSERT_EQ(layout.goal_speed.size(), 1u);
  ASSERT_EQ(layout.goal_comprehension.size(), 1u);
  ASSERT_EQ(layout.goal_date.size(), 1u);
  const struct {
    const ChartLine& line;
    ChartBox panel;
    bool level;
  } labels[] = {
      {layout.goal_speed[0], layout.speed_panel, true},
      {layout.goal_comprehension[0], layout.comprehension_panel, true},
      {layout.goal_date[0], layout.speed_panel, false},
  };
  for (const auto& l : labels) {
    const ChartLabel& shown = l.line.shown;
    EXPECT_EQ(shown.text, l.line.label);
    EXPECT_FALSE(shown.backed) << shown.text;
    EXPECT_EQ(through(layout, shown.box), "") << shown.text;
    EXPECT_TRUE(within(shown.box, l.panel)) << shown.text;
    EXPECT_EQ(shown.upright, l.level) << shown.text;
    // Beside its line, not across it.
    const double near_side =
        l.level ? std::min(std::abs(shown.box.top - l.line.at), std::abs(shown.box.bottom - l.line.at))
                : std::min(std::abs(shown.box.left - l.line.at), std::abs(shown.box.right - l.line.at));
    EXPECT_LT(near_side, 8) << shown.text;
    EXPECT_TRUE(l.level ? shown.box.bottom <= l.line.at || shown.box.top >= l.line.at
                        : shown.box.right <= l.line.at || shown.box.left >= l.line.at)
        << shown.text;
  }
  EXPECT_GT(layout.goal_speed[0].shown.box.left, day_x(1.5) + 3.2) << "moved past the push up drill's 500";
  const ChartBox& a = layout.goal_speed[0].shown.box;
  const ChartBox& b = layout.goal_date[0].shown.box;
  EXPECT_TRUE(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top) << "apart";
}

struct ChartFiles : ::testing::Test {
  kestrave::testing::TemporaryFolder folder;
  fs::path at(const std::string& name) const { return folder.path() / name; }
};

TEST_F(ChartFiles, TheSvgHoldsTheSeriesAndTheGridAtTheLayoutsPlaces) {
  const ChartLayout layout = lay_out_chart(three_results());
  draw_chart(layout, at("chart.svg").string());
  const auto paths = svg_paths(contents(at("chart.svg")));
  EXPECT_TRUE(has_path(paths, {{x1, 222.8}, {x2, 169.2}})) << "the on-screen readings' line";
  EXPECT_TRUE(has_path(paths, {{x1, 244.24}, {x2, 185.28}, {x3, 222.8}})) << "the effective speed's line";
  EXPECT_TRUE(has_path(paths, {{x1, 408}, {x2, 395}})) << "the quizzes' line";
  // The grid line of each speed and each date label, across the frame.
  for (const double y : {330.0, 276.4, 222.8, 169.2, 115.6, 62.0})
    EXPECT_TRUE(has_path(paths, {{72, y}, {650, y}})) << y;
  EXPECT_TRUE(has_path(paths, {{82 + 558.0 / 3, 52}, {82 + 558.0 / 3, 340}}));
  // The other reading's one result: a triangle marker round its place, no line.
  EXPECT_TRUE(has_path(paths, {{x3, 115.6 - 1.2 * 3.2},
                               {x3 + 1.1 * 3.2, 115.6 + 0.8 * 3.2},
                               {x3 - 1.1 * 3.2, 115.6 + 0.8 * 3.2},
                               {x3, 115.6 - 1.2 * 3.2}}));
}

TEST_F(ChartFiles, AThickSeriesIsDrawnThroughItsHighestAndLowestPointsOfEachColumn) {
  // 600 on-screen readings a day for 10 days, 100 to 400 words a minute.
  StudentResults r;
  r.name = "JO SMITH";
  for (int i = 0; i < 6000; ++i)
    r.results.push_back({i + 1, day_number(1985, 7, 1) + i / 600, 'C', 100.0 + (i * 37) % 301, 80, false});
  const ChartLayout layout = lay_out_chart(r);
  draw_chart(layout, at("thick.svg").string());
  const auto& points = layout.series[0].points;
  std::vector<ChartPoint> line;
  for (const auto& p : svg_paths(contents(at("thick.svg"))))
    if (p.size() > 1 && near({p.front()}, {points.front()}) && near({p.back()}, {points.back()})) line = p;
  // 558 points wide: 1116 columns of half a point, at most 4 points each.
  ASSERT_GT(line.size(), 2000u);
  EXPECT_LE(line.size(), 4u * 1116);
  // In each column of half a point the line still goes through the lowest
  // and the highest point.
  std::map<long, std::pair<ChartPoint, ChartPoint>> columns;
  for (const auto& p : points) {
    const auto [c, fresh] = columns.try_emplace(static_cast<long>(std::floor(p.x / 0.5)), p, p);
    if (p.y < c->second.first.y) c->second.first = p;
    if (p.y > c->second.second.y) c->second.second = p;
  }
  // On the line drawn: a vertex, or on a segment (cairo joins two segments
  // in one direction into one).
  const auto drawn = [&](const ChartPoint& wanted) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (near({line[i]}, {wanted})) return true;
      if (i == 0) continue;
      const ChartPoint& a = line[i - 1];
      const ChartPoint& b = line[i];
      const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
      const double along = ((wanted.x - a.x) * dx + (wanted.y - a.y) * dy) / (length * length);
      const double off = std::abs((wanted.x - a.x) * dy - (wanted.y - a.y) * dx) / length;
      if (length > 0 && along >= 0 && along <= 1 && off < 0.02) return true;
    }
    return false;
  };
  for (const auto& [column, low_high] : columns) {
    EXPECT_TRUE(drawn(low_high.first)) << column;
    EXPECT_TRUE(drawn(low_high.second)) << column;
  }
}

// Quizzes of 80 % all along the goal comprehension's line leave its label
// no free place: it is drawn on a white box, over the line. The trends are
// drawn at their layout's places.
TEST_F(ChartFiles, ALabelWithNoFreePlaceIsOnAWhiteBoxAndTheTrendsAreDrawn) {
  StudentResults r;
  r.name = "JO SMITH";
  r.goal_comprehension = 80;
  for (int i = 0; i < 600; ++i) r.results.push_back({i + 1, day_number(1985, 7, 1) + i / 60, 'C', 300, 80, false});
  const ChartLayout layout = lay_out_chart(r);
  const ChartLabel& label = layout.goal_comprehension[0].shown;
  EXPECT_TRUE(label.backed);
  EXPECT_TRUE(within(label.box, layout.comprehension_panel));
  draw_chart(layout, at("backed.svg").string());
  const std::string svg = contents(at("backed.svg"));
  const auto paths = svg_paths(svg);
  std::size_t backing = paths.size(), quizzes = paths.size();
  const ChartBox& b = label.box;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const auto& p = paths[i];
    if (p.size() >= 4 &&
        near({p.begin(), p.begin() + 4}, {{b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}}))
      backing = i;
    const auto& quiz = layout.series.back().points;
    if (p.size() >= 2 && near({p.front()}, {quiz.front()}) && near({p.back()}, {quiz.back()})) quizzes = i;
  }
  ASSERT_LT(backing, paths.size()) << "a white box at the label's place";
  ASSERT_LT(quizzes, paths.size());
  EXPECT_GT(backing, quizzes) << "drawn over the quizzes' line";

  const ChartLayout heading = lay_out_chart(heading_for_the_goal());
  draw_chart(heading, at("trends.svg").string());
  const auto trend_paths = svg_paths(contents(at("trends.svg")));
  for (const ChartTrend& t : heading.trends) EXPECT_TRUE(has_path(trend_paths, {t.from, t.to})) << t.label;
}

TEST_F(ChartFiles, ThePngIsAValidImageOfA4AtTwoPixelsAPoint) {
  draw_chart(lay_out_chart(three_results()), at("chart.PNG").string());
  const std::string bytes = contents(at("chart.PNG"));
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
  cairo_surface_t* image = cairo_image_surface_create_from_png(at("chart.PNG").c_str());
  ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(image), 1684);
  EXPECT_EQ(cairo_image_surface_get_height(image), 1190);
  // The first on-screen reading's marker, in its blue, and white away from the series.
  cairo_surface_flush(image);
  const auto pixel = [&](double x, double y) {
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const auto* p =
        reinterpret_cast<const std::uint32_t*>(data + static_cast<int>(y * 2) * stride) + static_cast<int>(x * 2);
    return *p & 0xffffffu;
  };
  EXPECT_EQ(pixel(x1, 222.8), 0x0059bfu);
  EXPECT_EQ(pixel(600, 300), 0xffffffu);
  cairo_surface_destroy(image);
}

TEST_F(ChartFiles, ThePdfsTextIsTheTitleTheAxesAndTheLegend) {
  draw_chart(lay_out_chart(three_results()), at("chart.pdf").string());
  const std::string text = pdf_text(at("chart.pdf"));
  for (const char* wanted :
       {"Reading progress of JO SMITH, 1985-07-01 to 1985-07-03", "Words per minute", "Comprehension %", "Date",
        "1985-07-02", "500", "On-screen reading", "Other reading", "Effective speed (readings)", "Self-rating"})
    EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " in:\n" << text;
  EXPECT_EQ(text.find("Manual reading"), std::string::npos) << "a kind without results is not listed";
}

TEST_F(ChartFiles, AStudentWithNoResultsGetsAPlainMessage) {
  StudentResults none;
  none.name = "ANN";
  const ChartLayout layout = lay_out_chart(none);
  EXPECT_TRUE(layout.series.empty());
  draw_chart(layout, at("empty.pdf").string());
  const std::string text = pdf_text(at("empty.pdf"));
  EXPECT_NE(text.find("Reading progress of ANN"), std::string::npos) << text;
  EXPECT_NE(text.find("No results are stored yet"), std::string::npos) << text;
  EXPECT_EQ(text.find("Words per minute"), std::string::npos) << text;
}

TEST_F(ChartFiles, AnotherExtensionOrAnUnwritablePlaceIsRefusedAndLeavesNoFile) {
  const ChartLayout layout = lay_out_chart(three_results());
  EXPECT_THROW(draw_chart(layout, at("chart.jpg").string()), ChartError);
  EXPECT_THROW(draw_chart(layout, at("no-folder/chart.svg").string()), ChartError);
  EXPECT_TRUE(fs::is_empty(folder.path()));
  std::ofstream(at("old.svg")) << "the old chart";
  draw_chart(layout, at("old.svg").string());
  EXPECT_NE(contents(at("old.svg")).find("<svg"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
      << "no file left beside it";
}

}  // namespace
}  // namespace kestrave::kvdisk
