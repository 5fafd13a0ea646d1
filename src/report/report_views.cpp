/*
 * Pairs the two view functions so that the main loop can call either.
 */
#include "report/report_views.hpp"

#include "report/progress_graph.hpp"
#include "report/progress_table.hpp"

namespace kestrave {

ReportViews report_views() { return ReportViews{progress_table, progress_graph}; }

}  // namespace kestrave
