/*
 * Runs the program's steps in a handler that shows a failure and then returns, so control comes
 * back to the loop in run_guarded.
 */
#include "shell/program_shell.hpp"

#include <exception>

#include "platform/pc_error.hpp"
#include "shell/error_screen.hpp"
#include "shell/machine_probes.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

// BASIC's "internal error".
constexpr int internal_error_code = 51;

// Whatever is not caught here, including an exception from the error screen itself, ends the loop
// in run_guarded.
void guarded(Session& s, const ErrorTexts& texts, const std::function<void()>& step) {
  try {
    step();
  } catch (const PcError& e) {
    show_error_screen(s, e, texts);
  } catch (const std::exception& e) {
    show_error_screen(s, PcError(internal_error_code, static_cast<int>(Location::none), e.what()), texts);
  }
}

}  // namespace

void open_session(Session& s) {
  s.todays_date = todays_date_text(s.machine.calendar());
  s.data_drive_letter = data_drive_letter_of(s.machine.hardware());
  draw_title_screen(s);
}

void run_guarded(Session& s, const ErrorTexts& texts, const GuardedRun& steps) {
  if (steps.start) guarded(s, texts, steps.start);
  // A resume that returns normally is run again too; unlike start, it must be set.
  for (;;) guarded(s, texts, steps.resume);
}

}  // namespace kestrave
