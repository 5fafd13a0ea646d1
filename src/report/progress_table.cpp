/*
 * Shows the records as rows of text under a fixed heading. progress_table draws the heading once,
 * then page_through calls draw_page for each page, which reads that page's records and rewrites
 * the rows below the heading. table_screen_line lays out a single row from a record's fields.
 */
#include "report/progress_table.hpp"

#include "report/paging.hpp"
#include "report/progress_records.hpp"
#include "report/report_lines.hpp"
#include "report/report_texts.hpp"
#include "report/table_printout.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

// The first row under the heading's rule on row 8; 15 records fill rows 9 to 23.
constexpr int first_record_row = 9;

void draw_heading(Reporter& r) {
  clear_work_rows(r, 4, 24);
  print_at(r, 4, 15, "* THE KESTRAVE PROGRESS REPORT *");
  print_at(r, 5, 3, "NAME: " + shown_name(r.student.name));
  print_at(r, 5, 65, "DATE: " + r.todays_date);
  print_at(r, 7, 3, "   E #     DATE      RD #    MINIMUM   AVERAGE   MAXIMUM   QUIZ   COMP %");
  print_at(r, 8, 3, "  ------ ---------- ------- --------- --------- --------- ------ ---------");
}

void show_table_keys(Reporter& r) {
  show_key_help(r, table_help);
  prompt_position(r);
  r.screen().print(command_keys_prompt);
}

void draw_page(Reporter& r, std::int64_t n, std::int64_t page) {
  // Page 1 covers records 16 to 30.
  const std::int64_t first = table_records_per_page * page + 1;
  const ProgressRecords records(r, n, first, first + table_records_per_page - 1);
  for (int row = 0; row < table_records_per_page; ++row) {
    const std::int64_t i = table_records_per_page * page + row + 1;
    // Every row is blanked, even those past record n, so a short last page keeps nothing of the
    // page before.
    print_at(r, first_record_row + row, 2, r.blank_line);
    if (i <= n) print_at(r, first_record_row + row, 2, table_screen_line(i, records.record(i)));
  }
  show_key_help(r, table_help);
}

}  // namespace

std::string table_screen_line(std::int64_t i, std::string_view record) {
  const auto field = [&](std::size_t position, std::size_t width) {
    return std::string(record_field(record, position, width));
  };
  // The record holds maximum, average and minimum in that order (14, 18, 22), so they are picked
  // in reverse to suit the headings. The blanks between the fields place each under its heading
  // and must change together with it.
  return right_justified(number_text(static_cast<double>(i)), 8) + "   " + field(1, 8) + "   " + field(9, 5) + "     " +
         field(22, 4) + "      " + field(18, 4) + "      " + field(14, 4) + "     " + field(26, 2) + "      " +
         field(28, 4);
}

std::string progress_table(Reporter& r) {
  const std::int64_t n = records_to_show(r);
  draw_heading(r);
  PagedView v{ReportView::table, n, table_records_per_page};
  v.draw_page = [&](std::int64_t page) {
    // The key help is taken away while the page is drawn; draw_page puts it back last.
    clear_key_help_line(r);
    prompt_position(r);
    r.screen().print(command_keys_prompt);
    draw_page(r, n, page);
  };
  v.full_printout = [&] { full_table_printout(r, n); };
  // The record rows are still on the screen after a printout, so only the help and the prompt are
  // restored.
  v.after_printout = [&] { show_table_keys(r); };
  return page_through(r, v);
}

}  // namespace kestrave
