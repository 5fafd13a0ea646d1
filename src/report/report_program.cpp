#include "report/report_program.hpp"

#include <string_view>
#include <utility>

#include "platform/keys.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/program_shell.hpp"
#include "shell/run_state.hpp"
#include "shell/screen_ops.hpp"
#include "student/student_file.hpp"

namespace kestrave {

namespace {

void take_over_student(Reporter& r) {
  do {
    prompt_position(r);
    r.screen().print(data_disk_request_text(r));
    key_wait(r);
    read_handoff_file(r);
  } while (r.first_handoff_item != "DATA");
  clear_key_help_line(r);
  check_student_file_name(r.two_drives(), r.student_file_name);
  r.student = read_student_items(r.machine.drives(), r.student_file_name);
  clear_prompt_line(r);
}

// "DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)": on yes the program disk,
// then the trainer.
void return_to_menu_question(Reporter& r) {
  clear_key_help_line(r);
  if (!yes_to(r, "DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)")) return;
  do {
    prompt_position(r);
    r.screen().print(program_disk_request_text);
    key_wait(r);
  } while (!program_disk_is_in(r));
  r.machine.launcher().start("kvtrain");
}

using View = ViewFunction ReportViews::*;

// The answers to the report-or-graph question and the views they choose.
struct ViewKey {
  std::string_view key;
  View view;
};
constexpr ViewKey view_keys[] = {
    {"R", &ReportViews::table},
    {"r", &ReportViews::table},
    {"G", &ReportViews::graph},
    {"g", &ReportViews::graph},
};

void show_view(Reporter& r, const ViewFunction& view) {
  const std::string left_with = view ? view(r) : std::string();
  clear_prompt_line(r);
  if (left_with == keys::esc) return_to_menu_question(r);
}

// The report-or-graph question, over and over; Esc asks to leave, any key
// but R, r, G, g and Esc asks again. Ends only by starting the trainer.
[[noreturn]] void report_main_loop(Reporter& r, const ReportViews& views) {
  for (;;) {
    show_key_help(r, "<Esc> MENU");
    prompt_position(r);
    r.screen().print("DO YOU WANT A REPORT OR A GRAPHIC REPRESENTATION?(R/G)");
    const std::string answer = key_wait(r);
    if (answer == keys::esc) {
      return_to_menu_question(r);
      clear_prompt_line(r);
      continue;
    }
    for (const ViewKey& k : view_keys)
      if (k.key == answer) show_view(r, views.*k.view);
  }
}

}  // namespace

void run_report_program(Reporter& r, const ReportViews& views) {
  // A take-over that fails has no student to show (a new user with no data
  // disk yet, a fresh disk whose hand-off file holds "DATA" only, none
  // handed over, a student file that is gone): after its error screen the
  // student may go back to the trainer instead of the data-disk prompt
  // coming back for ever.
  bool taking_over = false;
  run_guarded(r, report_error_texts, {{}, [&] {
                                        if (std::exchange(taking_over, false)) return_to_menu_question(r);
                                        open_session(r);
                                        taking_over = true;
                                        take_over_student(r);
                                        taking_over = false;
                                        report_main_loop(r, views);
                                      }});
}

}  // namespace kestrave
