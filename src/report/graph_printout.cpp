/*
 * Turns the progress records into lines of text and sends them to the printer. full_graph_printout
 * is the one function here that touches the keyboard, screen, disk or printer; the others build
 * strings from the values they are given. It waits for a key, reads the records, prints the
 * heading and two scale lines, then two bar lines for each record, and ends with the scale lines
 * in reverse order. Both kinds of bar line go through bar_chars and bar_line, which keep them in
 * step with the grid.
 */
#include "report/graph_printout.hpp"

#include <array>
#include <cmath>

#include "platform/keys.hpp"
#include "report/printing_progress.hpp"
#include "report/progress_records.hpp"
#include "report/report_lines.hpp"
#include "report/report_texts.hpp"
#include "shell/number_form.hpp"
#include "shell/print_job.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

// Four times 14 blanks and "|".
const std::string grid_template = [] {
  std::string grid;
  for (int i = 0; i < 4; ++i) grid += std::string(14, ' ') + "|";
  return grid;
}();

// Negated so that a value that is not a number also gives 0. The upper limit is tested before the
// cast, which is undefined for a double too large for an int.
int bar_chars(double length) {
  if (!(length >= 0)) return 0;
  return length >= printed_bar_chars ? printed_bar_chars : static_cast<int>(std::floor(length));
}

// The bar covers the start of the grid, so 60 characters follow the first "|" at any length: a bar
// of 20 hides the mark at 15 and leaves those at 30, 45 and 60. chars must be 0 to 60, as substr
// throws beyond the grid's end.
std::string bar_line(std::string_view before, int chars, char bar) {
  const auto length = static_cast<std::size_t>(chars);
  return std::string(before) + "|" + std::string(length, bar) + grid_template.substr(length);
}

}  // namespace

std::vector<std::string> graph_printout_heading(std::string_view name, std::string_view todays_date) {
  std::vector<std::string> lines = printout_heading_top(name, todays_date);
  lines.insert(
      lines.end(),
      {"", "", "", "O Represents Reading Speed" + std::string(16, ' ') + ": Represents Comprehension Percentage", "",
       "", ""});
  return lines;
}

std::string percentage_scale_line() {
  return std::string(22, ' ') + "25%" + std::string(12, ' ') + "50%" + std::string(12, ' ') + "75%" +
         std::string(11, ' ') + "100%";
}

std::string speed_scale_line(double range_high) {
  const std::array<double, 4> values = {std::floor(0.25 * range_high), std::floor(0.5 * range_high),
                                        std::floor(0.75 * range_high), range_high};
  std::string line;
  // Each value is padded to end 15 columns after the one before; for H = 350 they are 87, 175, 262
  // and 350.
  std::size_t end_column = 25;
  for (double value : values) {
    const std::string text = number_text(value);
    if (line.size() + text.size() < end_column) line += std::string(end_column - line.size() - text.size(), ' ');
    line += text;
    end_column += 15;
  }
  return line;
}

std::string speed_bar_line(std::int64_t i, double average, double range_high) {
  std::string exercise = number_text(static_cast<double>(i));
  // The first character of the number's text gives way to " 0", so " 7" becomes " 07".
  if (i < 10) exercise = " 0" + exercise.substr(1);
  return bar_line(right_justified(exercise, 8), bar_chars(printed_bar_chars * average / range_high), 'O');
}

// 3C / 5 is 60C / 100: a comprehension of 85 gives 51 characters.
std::string comprehension_bar_line(double comprehension) {
  return bar_line(std::string(8, ' '), bar_chars(3 * comprehension / 5), ':');
}

void full_graph_printout(Reporter& r, std::int64_t n, double range_high) {
  prompt_at(r, 3, printer_ready_prompt);
  // Esc leaves before the print job exists, so not even the heading is printed.
  if (key_wait(r) == keys::esc) {
    clear_prompt_line(r);
    return;
  }
  const ProgressRecords records(r, n);
  PrintJob job(r.machine.printer());
  for (const auto& line : graph_printout_heading(r.student.name, r.todays_date)) job.line(line);
  job.line(percentage_scale_line());
  job.line(speed_scale_line(range_high));
  show_printing(r);
  for (std::int64_t i = 1; i <= n; ++i) {
    show_printed_number(r, i);
    const std::string record = records.record(i);
    job.line(speed_bar_line(i, record_average(record), range_high));
    job.line(comprehension_bar_line(record_comprehension(record)));
    // Leaves the loop only, so the closing scale lines are still printed and the job is closed.
    if (esc_typed(r)) break;
  }
  job.line(speed_scale_line(range_high));
  job.line(percentage_scale_line());
  job.close();
  clear_prompt_line(r);
}

}  // namespace kestrave
