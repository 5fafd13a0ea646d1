#include "report/report_program.hpp"

#include <exception>

#include "platform/keys.hpp"
#include "platform/pc_error.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/error_screen.hpp"
#include "shell/item_file.hpp"
#include "shell/machine_probes.hpp"
#include "shell/screen_ops.hpp"
#include "student/student_file.hpp"

namespace kestrave {

namespace {

constexpr int internal_error_code = 51;

void take_over_student(Reporter& r) {
  for (;;) {
    prompt_position(r);
    r.screen().print("INSERT YOUR K/S DATA DISK INTO DISK DRIVE " + r.data_drive_letter + "AND PRESS THE ENTER KEY");
    key_wait(r);
    ItemReader handoff = ItemReader::from_file(r.machine.drives(), handoff_file_name(r.drive_prefix()));
    r.first_handoff_item = handoff.text();
    r.student_file_name = handoff.text();
    if (r.first_handoff_item == "DATA") break;
  }
  clear_key_help_line(r);
  check_student_file_name(r.two_drives(), r.student_file_name);
  r.student = read_student_items(r.machine.drives(), r.student_file_name);
  r.student_name = r.student.name;
  r.last_key.clear();
  clear_prompt_line(r);
}

}  // namespace

void report_start_up(Reporter& r) {
  r.todays_date = todays_date_text(r.machine.calendar());
  draw_title_screen(r);
  r.data_drive_letter = data_drive_letter_of(r.machine.hardware());
  take_over_student(r);
}

void return_to_menu_question(Reporter& r) {
  clear_key_help_line(r);
  if (!yes_to(r, "DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)")) return;
  do {
    prompt_position(r);
    r.screen().print("INSERT THE PROGRAM DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY");
    key_wait(r);
  } while (read_first_item(r.machine.drives(), "kvrx1") != "PROGRAM");
  r.machine.launcher().start("kvtrain");
}

void report_main_loop(Reporter& r, const ReportViews& views) {
  for (;;) {
    show_key_help(r, "<Esc> MENU");
    prompt_position(r);
    r.screen().print("DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)");
    r.chosen_view = key_wait(r);
    const std::string& view = r.chosen_view;
    if (view == keys::esc) {
      return_to_menu_question(r);
      clear_prompt_line(r);
    } else if (view == "R" || view == "r" || view == "G" || view == "g") {
      const auto& shown = view == "R" || view == "r" ? views.table : views.graph;
      if (shown) shown(r);
      clear_prompt_line(r);
      if (r.last_key == keys::esc) return_to_menu_question(r);
    }
  }
}

void run_report_program(Reporter& r, const ReportViews& views) {
  for (;;) {
    try {
      report_start_up(r);
      report_main_loop(r, views);
    } catch (const PcError& e) {
      show_error_screen(r, e, report_error_texts);
    } catch (const std::exception& e) {
      show_error_screen(r, PcError(internal_error_code, 0, e.what()), report_error_texts);
    }
  }
}

}  // namespace kestrave
