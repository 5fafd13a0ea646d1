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
// self-rating on 07/03/85: three days on the date axis, from x 72 to 650,
// so the results stand at days 0.25, 0.75 and 2.5 of 3. The highest speed,
// 400, puts the top of the speed axis at 500 (y 52 to 340);
// comprehension runs 0 to 100 over y 372 to 522.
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

const double x1 = 72 + 578 * 0.25 / 3, x2 = 72 + 578 * 0.75 / 3, x3 = 72 + 578 * 2.5 / 3;

TEST(ProgressChart, LaysOutThreeResultsAtKnownPlaces) {
  const ChartLayout layout = lay_out_chart(three_results());
  EXPECT_EQ(layout.title, "Reading progress of JO SMITH, 1985-07-01 to 1985-07-03");
  ASSERT_EQ(layout.series.size(), 5u);
  const std::vector<std::pair<std::string, std::vector<ChartPoint>>> expected = {
      {"On-screen reading", {{x1, 224.8}, {x2, 167.2}}},
      {"Other reading", {{x3, 109.6}}},
      // 200 x 80 %, 300 x 90 %, 400 x 50 %
      {"Effective speed (readings)", {{x1, 247.84}, {x2, 184.48}, {x3, 224.8}}},
      {"Quiz", {{x1, 402}, {x2, 387}}},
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
  EXPECT_NEAR(layout.date_ticks[1].at, 72 + 578.0 / 3, 1e-9);
  EXPECT_NEAR(layout.speed_ticks[4].at, 109.6, 1e-9);
}

TEST(ProgressChart, GoalsWidenTheAxesAndAreDrawnIn) {
  StudentResults r = three_results();
  r.goal_speed = 900;
  r.goal_comprehension = 75;
  r.goal_day = day_number(1985, 7, 10);
  const ChartLayout layout = lay_out_chart(r);
  // 900 x 1.08 gives an axis to 1000; the date axis runs to 07/11/85.
  ASSERT_EQ(layout.goal_speed.size(), 1u);
  EXPECT_NEAR(layout.goal_speed[0].at, 340 - 0.9 * 288, 1e-9);
  EXPECT_EQ(layout.goal_speed[0].label, "Goal 900 wpm by 1985-07-10");
  ASSERT_EQ(layout.goal_comprehension.size(), 1u);
  EXPECT_NEAR(layout.goal_comprehension[0].at, 522 - 0.75 * 150, 1e-9);
  ASSERT_EQ(layout.goal_date.size(), 1u);
  EXPECT_NEAR(layout.goal_date[0].at, 72 + 578 * 9.5 / 10, 1e-9);
  EXPECT_EQ(layout.goal_date[0].label, "Goal date 1985-07-10");
  EXPECT_NEAR(layout.series[0].points[0].x, 72 + 578 * 0.25 / 10, 1e-9);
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

struct ChartFiles : ::testing::Test {
  kestrave::testing::TemporaryFolder folder;
  fs::path at(const std::string& name) const { return folder.path() / name; }
};

TEST_F(ChartFiles, TheSvgHoldsTheSeriesAndTheGridAtTheLayoutsPlaces) {
  const ChartLayout layout = lay_out_chart(three_results());
  draw_chart(layout, at("chart.svg").string());
  const auto paths = svg_paths(contents(at("chart.svg")));
  EXPECT_TRUE(has_path(paths, {{x1, 224.8}, {x2, 167.2}})) << "the on-screen readings' line";
  EXPECT_TRUE(has_path(paths, {{x1, 247.84}, {x2, 184.48}, {x3, 224.8}})) << "the effective speed's line";
  EXPECT_TRUE(has_path(paths, {{x1, 402}, {x2, 387}})) << "the quizzes' line";
  // The grid line of each speed and each date label.
  for (const double y : {340.0, 282.4, 224.8, 167.2, 109.6, 52.0})
    EXPECT_TRUE(has_path(paths, {{72, y}, {650, y}})) << y;
  EXPECT_TRUE(has_path(paths, {{72 + 578.0 / 3, 52}, {72 + 578.0 / 3, 340}}));
  // The other reading's one result: a triangle marker round its place, no line.
  EXPECT_TRUE(has_path(paths, {{x3, 109.6 - 1.2 * 3.2},
                               {x3 + 1.1 * 3.2, 109.6 + 0.8 * 3.2},
                               {x3 - 1.1 * 3.2, 109.6 + 0.8 * 3.2},
                               {x3, 109.6 - 1.2 * 3.2}}));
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
  // 578 points wide: 1156 columns of half a point, at most 4 points each.
  ASSERT_GT(line.size(), 2000u);
  EXPECT_LE(line.size(), 4u * 1156);
  // In each column of half a point the line still goes through the lowest
  // and the highest point.
  std::map<long, std::pair<ChartPoint, ChartPoint>> columns;
  for (const auto& p : points) {
    const auto [c, fresh] = columns.try_emplace(static_cast<long>(std::floor(p.x / 0.5)), p, p);
    if (p.y < c->second.first.y) c->second.first = p;
    if (p.y > c->second.second.y) c->second.second = p;
  }
  const auto drawn = [&](const ChartPoint& wanted) {
    return std::any_of(line.begin(), line.end(), [&](const ChartPoint& p) { return near({p}, {wanted}); });
  };
  for (const auto& [column, low_high] : columns) {
    EXPECT_TRUE(drawn(low_high.first)) << column;
    EXPECT_TRUE(drawn(low_high.second)) << column;
  }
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
  EXPECT_EQ(pixel(x1, 224.8), 0x0059bfu);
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
