/*
 * Asks for the scale and the colours, then draws the graph page by page on the text screen.
 * progress_graph settles the record count once and passes it on, so the default range, the pages
 * and the printout agree on it. The scale and the legend are drawn once and stay while pages
 * change; draw_page replaces the title, the exercise labels and the bar columns. page_through
 * handles the keys and calls back into this code through the lambdas set in show_pages. Esc at
 * either question ends the view.
 */
#include "report/progress_graph.hpp"

#include <array>
#include <optional>

#include "platform/keys.hpp"
#include "report/graph_bars.hpp"
#include "report/graph_printout.hpp"
#include "report/paging.hpp"
#include "report/report_texts.hpp"
#include "shell/field_input.hpp"
#include "shell/glyphs.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

constexpr char speed_bar = glyph::full_block;
constexpr char comprehension_bar = glyph::shaded_block;
// Four rows apart, one quarter of the 16-row bar height. The line sits at the bottom of its row,
// so a bar of height 4 fills rows 18 to 21 and ends just under the line of row 17.
constexpr std::array<int, 5> grid_rows = {5, 9, 13, 17, 21};
constexpr int first_bar_column = 10;

using BarColours = std::array<int, graph_bar_positions + 1>;  // by position, from 1

// The range high value, or nothing when the student pressed Esc.
std::optional<double> range_question(Reporter& r, double default_high) {
  const ShownDefault shown{default_high, keep_range_help, esc_menu_help};
  for (;;) {
    // The whole line is cleared first, so nothing of "REVIEWING YOUR DATA"
    // stays between the question and its field.
    prompt_position(r);
    r.screen().print("ENTER YOUR GRAPH RANGE HIGH VALUE?(100-9999)");
    const std::string text = field_input(r, 2, 49, 3, shown);
    clear_prompt_line(r);
    if (text == keys::esc) return std::nullopt;
    // An empty field takes the default.
    const double high = text.empty() ? default_high : text_value(text);
    // A value that is not a number fails both tests and is asked again. The accepted high value is
    // later a divisor, and this keeps it at 100 or more.
    if (high >= lowest_range_high && high <= highest_range_high) return high;
  }
}

void draw_scale(Reporter& r, double high) {
  const ScaleLabels labels = scale_labels(high);
  clear_work_rows(r, 4, 24);
  for (int row : grid_rows) print_at(r, row, first_bar_column, std::string(graph_bar_positions, '_'));
  print_at(r, 5, 3, labels.high);
  print_at(r, 9, 4, labels.three_quarters);
  print_at(r, 13, 4, labels.half);
  print_at(r, 17, 4, labels.quarter);
  print_at(r, 21, 6, "  0");
  // Each percentage stands one row below the speed for the same height: 100% on row 6, the high
  // value on row 5.
  print_at(r, 6, 6, "100%");
  print_at(r, 10, 6, " 75%");
  print_at(r, 14, 6, " 50%");
  print_at(r, 18, 6, " 25%");
}

// The bars' colours, or nothing when the student pressed Esc.
std::optional<BarColours> colour_question(Reporter& r) {
  for (;;) {
    prompt_at(r, 3, "DO YOU WANT THE GRAPH IN COLOR OR BLACK/WHITE?(C/B)");
    const std::string key = key_wait(r);
    if (key == keys::esc) {
      clear_prompt_line(r);
      return std::nullopt;
    }
    BarColours colours{};
    if (key == "B" || key == "b") {
      // One colour for both kinds of bar, which then differ by their glyph alone.
      colours.fill(15);
      clear_prompt_line(r);
      return colours;
    }
    if (key == "C" || key == "c") {
      // Positions count from 1, so element 0 stays unused.
      for (int j = 1; j <= graph_bar_positions; ++j) colours[static_cast<std::size_t>(j)] = bar_colour(j);
      // The question is still on the prompt line here; show_legend clears it.
      return colours;
    }
  }
}

void show_legend(Reporter& r) {
  clear_prompt_line(r);
  print_at(r, 2, 10,
           std::string(1, speed_bar) + " REPRESENTS THE READING RATE     " + comprehension_bar +
               " REPRESENTS COMPREHENSION");
}

// One column of bars: the grid cells of rows 6 to 21, then the bar from
// row 21 up.
void draw_bar_column(Reporter& r, int col, int height, char bar, int colour) {
  const auto normal = static_cast<std::uint8_t>(r.normal_colour);
  // Restoring the background first removes a taller bar left by the page before. Row 5 is left
  // alone, as no bar reaches it.
  for (int row = 6; row <= 21; ++row) {
    const bool grid = row == 9 || row == 13 || row == 17 || row == 21;
    direct_video_write(r, grid ? "_" : " ", row, col, normal);
  }
  const auto attribute = make_attribute(colour, 0);
  // Height 16 starts at row 6; height 0 starts at row 22, so nothing is drawn. Heights must stay
  // within 0 to 16.
  for (int row = 22 - height; row <= 21; ++row) direct_video_write(r, std::string(1, bar), row, col, attribute);
}

void draw_page(Reporter& r, std::int64_t n, std::int64_t page, double high, const BarColours& colours) {
  // Page 1 starts at exercise 36 and asks for records up to 70; ProgressRecords stops at n when
  // there are fewer.
  const std::int64_t first = graph_exercises_per_page * page + 1;
  const ProgressRecords records(r, n, first, first + graph_exercises_per_page - 1);
  const auto heights = page_heights(records, page, high);
  const LabelRows labels = label_rows(page, n);
  print_at(r, 4, 8, graph_title(page));
  // Blanked before the new labels, because a short last page has fewer of them than the page
  // before.
  print_at(r, 22, 2, r.blank_line);
  print_at(r, 22, 4, "E #");
  print_at(r, 22, 8, labels.odd);
  print_at(r, 23, 2, r.blank_line);
  print_at(r, 23, 8, labels.even);
  // Each step draws one exercise: j = 1 fills columns 10 and 11, j = 69 columns 78 and 79. heights
  // counts from 0, so position j is element j - 1. Both bars take the colour of the odd position.
  for (int j = 1; j < graph_bar_positions; j += 2) {
    const int colour = colours[static_cast<std::size_t>(j)];
    draw_bar_column(r, j + first_bar_column - 1, heights[static_cast<std::size_t>(j - 1)], speed_bar, colour);
    draw_bar_column(r, j + first_bar_column, heights[static_cast<std::size_t>(j)], comprehension_bar, colour);
  }
}

void show_pages(Reporter& r, std::int64_t n, double high, const BarColours& colours) {
  show_legend(r);
  PagedView v{ReportView::graph, n, graph_exercises_per_page};
  // The lambdas hold references to this function's arguments, which is sound because page_through
  // returns before they go out of scope.
  v.draw_page = [&](std::int64_t page) { draw_page(r, n, page, high, colours); };
  v.full_printout = [&] { full_graph_printout(r, n, high); };
  // The bars are not drawn again after a printout; only the help and the legend are put back.
  v.after_printout = [&] {
    show_key_help(r, graph_help);
    show_legend(r);
  };
  v.previous_redraws_first_page = true;
  page_through(r, v);
}

}  // namespace

std::string progress_graph(Reporter& r) {
  const std::int64_t n = records_to_show(r);
  clear_prompt_line(r);
  print_at(r, 2, 30, "REVIEWING YOUR DATA");
  const double default_high = graph_default(ProgressRecords(r, n));
  const std::optional<double> high = range_question(r, default_high);
  if (!high) return keys::esc;
  draw_scale(r, *high);
  show_key_help(r, graph_help);
  const std::optional<BarColours> colours = colour_question(r);
  if (!colours) return keys::esc;
  show_pages(r, n, *high, *colours);
  return keys::esc;
}

}  // namespace kestrave
