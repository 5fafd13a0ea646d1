/*
 * Both commands confirm, update the student file, ask for a disk and then hand control to the
 * launcher. The update comes before the disk request, so the data is written before the disk in
 * drive A is changed.
 */
#include "shell/exit_commands.hpp"

#include <string_view>

#include "platform/keys.hpp"
#include "shell/key_help.hpp"
#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

// The question, then the update on Y or y. False when the student said no.
bool confirm_and_update(Trainer& t, std::string_view question, const StudentUpdate& update_student_file) {
  show_key_help_line(t, KeyHelp::esc_menu);
  if (!yes_to(t, question)) return false;
  update_student_file(t);
  return true;
}

// Asks for a disk in drive A; false after Esc.
bool insert_disk(Trainer& t, std::string_view prompt) {
  prompt_position(t);
  t.screen().print(prompt);
  // Esc here cancels only the exit: the student file has already been updated and stays so.
  if (key_wait(t) == keys::esc) {
    clear_prompt_line(t);
    return false;
  }
  return true;
}

}  // namespace

void return_to_system(Trainer& t, const StudentUpdate& update_student_file) {
  if (!confirm_and_update(t, "DO YOU REALLY WANT TO RETURN TO THE OPERATING SYSTEM?(Y/N)", update_student_file)) return;
  if (!insert_disk(t, "INSERT THE DOS DISK INTO DISK DRIVE A AND THEN PRESS THE ENTER KEY.")) return;
  set_normal_colours(t);
  t.screen().clear();
  t.machine.launcher().exit_to_system();
}

void load_another_program(Trainer& t, const StudentUpdate& update_student_file) {
  if (!confirm_and_update(t, "DO YOU REALLY WANT TO LOAD ANOTHER PROGRAM?(Y/N)", update_student_file)) return;
  if (!insert_disk(t, "INSERT THE PROGRAM DISK INTO DISK DRIVE A AND THEN PRESS THE ENTER KEY.")) return;
  const std::optional<std::string> name = ask(t, "ENTER THE PROGRAM NAME YOU WANT TO LOAD?", 2, 50, 20);
  // Without a name nothing is started, and the student is back in the trainer with the prompted
  // disk perhaps already in drive A.
  if (!name) return;
  t.machine.launcher().start(*name);
}

}  // namespace kestrave
