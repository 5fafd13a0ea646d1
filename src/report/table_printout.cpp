/*
 * Prints the student's records as a paged table. full_table_printout settles the printer command
 * and the printer prompt first, then sends one job its heading, records and feet. Its loop counts
 * the page and the lines used on it; the functions that build headings, lines and feet work from
 * their arguments alone.
 */
#include "report/table_printout.hpp"

#include "platform/keys.hpp"
#include "report/printer_command.hpp"
#include "report/printing_progress.hpp"
#include "report/progress_records.hpp"
#include "report/report_lines.hpp"
#include "report/report_texts.hpp"
#include "shell/number_form.hpp"
#include "shell/print_job.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

// "-", the page number in the standard number form, "-", after blanks.
std::string page_number_line(int page, std::size_t blanks_before_length) {
  const std::string text = number_text(page);
  // A longer page number gets fewer blanks: with 39, a one-character number text gets 38 and a
  // two-character one 37.
  const std::size_t blanks = blanks_before_length > text.size() ? blanks_before_length - text.size() : 0;
  return std::string(blanks, ' ') + "-" + number_form(page) + "-";
}

// The printer command question, over and over: the commands typed, or
// nothing when the student left with Esc.
std::optional<std::string> printer_commands(Reporter& r) {
  std::string commands;
  for (;;) {
    prompt_at(r, 3, "DO YOU WANT TO ENTER A PRINTER COMMAND?(Y/N)");
    const std::string key = key_wait(r);
    if (key == keys::esc) return std::nullopt;
    // Any key but Esc, Y or y counts as no and returns what was collected, perhaps an empty text;
    // Esc drops it.
    if (key != "Y" && key != "y") return commands;
    if (auto command = printer_command_entry(r)) commands += *command;
    clear_prompt_line(r);
  }
}

}  // namespace

std::vector<std::string> table_page_heading(std::string_view name, std::string_view todays_date) {
  std::vector<std::string> lines = printout_heading_top(name, todays_date);
  lines.insert(lines.end(), {"", "", " E #      DATE     READING #   MINIMUM   AVERAGE   MAXIMUM   QUIZ   COMP %",
                             "------ ---------- ----------- --------- --------- --------- ------ ---------"});
  return lines;
}

std::string table_printed_line(std::int64_t i, std::string_view record) {
  const auto field = [&](std::size_t position, std::size_t width) {
    return without_control_codes(record_field(record, position, width));
  };
  // The record holds these three figures in the opposite order to the columns: position 22 goes
  // under MINIMUM, 18 under AVERAGE and 14 under MAXIMUM.
  return right_justified(number_text(static_cast<double>(i)), 5) + "   " + field(1, 8) + "     " + field(9, 5) +
         "       " + field(22, 4) + "      " + field(18, 4) + "      " + field(14, 4) + "     " + field(26, 2) +
         "     " + field(28, 4);
}

std::vector<std::string> page_foot(int page) { return {"", "", "", "", page_number_line(page, 39), "", ""}; }

std::vector<std::string> last_page_foot(int page, int used) {
  const int unused = printed_records_per_page - used > 0 ? printed_records_per_page - used : 0;
  // With 12 records used, 38 lines are unused, so the foot has 47 lines and the number stands on
  // the 43rd.
  std::vector<std::string> lines(static_cast<std::size_t>(unused + 9));
  lines[static_cast<std::size_t>(unused + 4)] = page_number_line(page, 37);
  return lines;
}

void full_table_printout(Reporter& r, std::int64_t n) {
  const std::optional<std::string> commands = printer_commands(r);
  if (!commands) {
    clear_prompt_line(r);
    return;
  }
  prompt_at(r, 3, printer_ready_prompt);
  if (key_wait(r) == keys::esc) {
    clear_prompt_line(r);
    return;
  }
  const ProgressRecords records(r, n);
  const std::vector<std::string> heading = table_page_heading(r.student.name, r.todays_date);
  PrintJob job(r.machine.printer());
  job.bytes(*commands);
  const auto print = [&](const std::vector<std::string>& lines) {
    for (const auto& line : lines) job.line(line);
  };
  print(heading);
  show_printing(r);
  int page = 1;
  int used = 0;
  for (std::int64_t i = 1; i <= n; ++i) {
    show_printed_number(r, i);
    job.line(table_printed_line(i, records.record(i)));
    ++used;
    // The last record is left to last_page_foot: with n = 100 a foot and a new heading follow
    // record 50 but not record 100, so no empty third page begins.
    if (used >= printed_records_per_page && i != n) {
      print(page_foot(page));
      ++page;
      print(heading);
      used = 0;
    }
    // Esc at record 50 of 60 comes after the heading of page 2, which then ends with no records
    // and a foot of 59 lines.
    if (esc_typed(r)) break;
  }
  print(last_page_foot(page, used));
  job.close();
  clear_prompt_line(r);
}

}  // namespace kestrave
