// The report program: it takes over the student named in the hand-off
// file, offers the progress table or the progress graph, and starts the
// trainer again when the student leaves.
#pragma once

#include <functional>

#include "report/report_state.hpp"

namespace kestrave {

struct ReportViews {
  // Each returns with the last key Esc when the student left it with Esc.
  std::function<void(Reporter&)> table;
  std::function<void(Reporter&)> graph;
};

// The title screen, the data-disk prompt and the take-over of the student.
void report_start_up(Reporter& r);
// The report-or-graph question, over and over; ends only by starting the
// trainer.
[[noreturn]] void report_main_loop(Reporter& r, const ReportViews& views);
// "DO YOU REALLY WANT TO RETURN TO THE MENU?(Y/N)": on yes the program disk,
// then the trainer.
void return_to_menu_question(Reporter& r);
// The whole run; every error screen starts it again at its title screen.
[[noreturn]] void run_report_program(Reporter& r, const ReportViews& views);

}  // namespace kestrave
