// The report program's two views, as its main loop runs them.
#pragma once

#include "report/report_program.hpp"

namespace kestrave {

ReportViews report_views();

}  // namespace kestrave
