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

// The whole run: the title screen, the data-disk prompt and the take-over
// of the student, then the report-or-graph question over and over. Every
// error screen starts it again at its title screen; it ends only by
// starting the trainer.
[[noreturn]] void run_report_program(Reporter& r, const ReportViews& views);

}  // namespace kestrave
