#include "shell/startup.hpp"

#include <exception>

#include "platform/pc_error.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/error_screen.hpp"
#include "shell/machine_probes.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

// BASIC's "internal error".
constexpr int internal_error_code = 51;

}  // namespace

void start_up(Trainer& t) {
  t.todays_date = todays_date_text(t.machine.calendar());
  t.data_drive_letter = data_drive_letter_of(t.machine.hardware());
  draw_title_screen(t);
}

void take_over_or_ask_date(Trainer& t, const TrainerParts& parts) {
  try {
    if (!t.two_drives()) {
      data_disk_prompt(t);
      key_wait(t);
    }
    parts.take_over(t);
  } catch (const PcError&) {
    // Nothing to take over: no data disk, no hand-off file, no student file.
  }
  if (t.student_file_name == no_file_value || t.student_file_name.empty()) parts.date_prompt(t);
}

void run_trainer(Trainer& t, const TrainerParts& parts) {
  try {
    start_up(t);
    take_over_or_ask_date(t, parts);
  } catch (const PcError& e) {
    show_error_screen(t, e, trainer_error_texts);
  }
  for (;;) {
    try {
      parts.main_loop(t);
    } catch (const PcError& e) {
      show_error_screen(t, e, trainer_error_texts);
    } catch (const std::exception& e) {
      // A fault of the program itself: shown like any other failure, so the
      // student's work goes on.
      show_error_screen(t, PcError(internal_error_code, 0, e.what()), trainer_error_texts);
    }
  }
}

}  // namespace kestrave
