// The paging of the table and of the graph: a page drawn, then its keys
// until one asks for another page, F6 for the printout question, Esc to
// leave.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "report/report_state.hpp"

namespace kestrave {

struct PagedView {
  ReportView view = ReportView::table;
  std::int64_t records = 0;
  std::int64_t per_page = 1;
  // Draws page p (from 0).
  std::function<void(std::int64_t page)> draw_page = {};
  // The view's full printout, for the printout question.
  std::function<void()> full_printout = {};
  // Puts back what the printout question took from the screen.
  std::function<void()> after_printout = {};
  // The previous-page key draws the first page again when it is shown
  // (the graph), or does nothing there (the table).
  bool previous_redraws_first_page = false;
};

// Pages through the view from its first page; returns Esc, the key the
// student leaves it with.
std::string page_through(Reporter& r, const PagedView& v);

}  // namespace kestrave
