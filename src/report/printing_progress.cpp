/*
 * Writes the prompt line during a full printout and looks for Esc between records; show_printing
 * goes first, as show_printed_number writes the number alone.
 */
#include "report/printing_progress.hpp"

#include "platform/keys.hpp"
#include "report/report_texts.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

void show_printing(Reporter& r) {
  prompt_position(r);
  print_at(r, 2, 24, printing_prompt);
}

void show_printed_number(Reporter& r, std::int64_t i) { print_at(r, 2, 50, number_form(static_cast<double>(i))); }

// The current time as the deadline keeps the printout from waiting for a key.
bool esc_typed(Reporter& r) { return r.machine.keyboard().poll_until(r.machine.time().now_us()) == keys::esc; }

}  // namespace kestrave
