// The report program: it takes over the student named in the hand-off
// file, offers the progress table or the progress graph, and starts the
// trainer again when the student leaves.
#pragma once

#include <functional>
#include <string>

#include "report/report_state.hpp"

namespace kestrave {

// Each view returns the key the student left it with (Esc asks to leave
// the program).
using ViewFunction = std::function<std::string(Reporter&)>;
struct ReportViews {
  ViewFunction table;
  ViewFunction graph;
};

// The whole run: the title screen, the data-disk prompt and the take-over
// of the student, then the report-or-graph question over and over. Every
// error screen starts it again at its title screen; it ends only by
// starting the trainer.
[[noreturn]] void run_report_program(Reporter& r, const ReportViews& views);

}  // namespace kestrave
