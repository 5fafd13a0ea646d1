/*
 * Asks which printout is wanted and starts it, either through the callback for the full report or
 * through screen_printout for the page.
 */
#include "report/printout_question.hpp"

#include "platform/keys.hpp"
#include "report/report_texts.hpp"
#include "shell/screen_ops.hpp"
#include "student/screen_printout.hpp"

namespace kestrave {

namespace {

constexpr std::string_view graph_legend_line = "          o REPRESENTS THE READING RATE     : REPRESENTS COMPREHENSION";

}  // namespace

void page_or_full_question(Reporter& r, ReportView view, const std::function<void()>& full_printout) {
  for (;;) {
    prompt_at(r, 3, "DO YOU WANT A PAGE REPORT OR FULL REPORT?(P/F)");
    const std::string key = key_wait(r);
    // Esc and both printouts leave by break, so the prompt line is cleared on each of these ways
    // out.
    if (key == keys::esc) break;
    if (key == "F" || key == "f") {
      full_printout();
      break;
    }
    if (key == "P" || key == "p") {
      page_printout(r, view);
      break;
    }
  }
  clear_prompt_line(r);
}

void page_printout(Reporter& r, ReportView view) {
  // Only the graph has two kinds of bar to explain; the table passes an empty legend.
  const std::string_view legend = view == ReportView::graph ? graph_legend_line : std::string_view();
  screen_printout(r, {printer_ready_prompt, true, legend});
}

}  // namespace kestrave
