// F6 of the table and of the graph: the page-or-full question, and the
// page printout of the screen.
#pragma once

#include <functional>

#include "report/report_state.hpp"

namespace kestrave {

// "P" prints the screen page of the view, "F" runs its full printout; Esc
// leaves; any other key asks again.
void page_or_full_question(Reporter& r, ReportView view, const std::function<void()>& full_printout);

// Rows 3 to 24 of the screen between "*", a row of "*", and for the graph
// the line that tells the two bars apart.
void page_printout(Reporter& r, ReportView view);

}  // namespace kestrave
