/*
 * Runs two nested loops: the outer one draws the current page, the inner one takes keys until one
 * calls for a redraw or Esc returns.
 */
#include "report/paging.hpp"

#include "platform/keys.hpp"
#include "report/page_keys.hpp"
#include "report/printout_question.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

std::string page_through(Reporter& r, const PagedView& v) {
  std::int64_t page = 0;
  for (;;) {
    v.draw_page(page);
    bool redraw = false;
    while (!redraw) {
      switch (page_key(key_wait(r))) {
        case PageKey::printout:
          page_or_full_question(r, v.view, v.full_printout);
          // redraw stays false, so the view itself must restore what the question overwrote.
          v.after_printout();
          break;
        case PageKey::next:
          // On the last page, or with no records (last page -1), the same page is drawn again.
          if (page < last_page(v.records, v.per_page)) ++page;
          redraw = true;
          break;
        case PageKey::previous:
          if (page > 0) {
            --page;
            redraw = true;
          } else {
            redraw = v.previous_redraws_first_page;
          }
          break;
        case PageKey::leave: clear_prompt_line(r); return keys::esc;
        case PageKey::none: break;
      }
    }
  }
}

}  // namespace kestrave
