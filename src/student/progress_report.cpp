/*
 * Leaves the open student's file name on the data disk, then starts the report program once the
 * program disk is found. Esc at a disk prompt returns without starting it.
 */
#include "platform/keys.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/item_file.hpp"
#include "shell/key_help.hpp"
#include "shell/screen_ops.hpp"
#include "student/data_disk_commands.hpp"
#include "student/student_file.hpp"

namespace kestrave {

void progress_report(Trainer& t) {
  show_key_help_line(t, KeyHelp::esc_menu);
  if (!t.two_drives()) {
    data_disk_prompt(t);
    if (key_wait(t) == keys::esc) {
      clear_prompt_line(t);
      return;
    }
  }
  // With two drives this check comes first, and a prompt appears only if it fails.
  while (!data_disk_check(t)) {
    data_disk_prompt(t);
    if (key_wait(t) == keys::esc) {
      clear_prompt_line(t);
      return;
    }
  }
  // The report program and the trainer's next start take this student over.
  TextFileWriter handoff(t.machine.drives(), data_disk_file(t.two_drives() ? "B:KVRXD" : "kvrxd"));
  handoff.write_line({std::string("DATA")});
  handoff.write_line({t.student_file_name});
  // Closed before the program disk is requested, as that disk may replace this one.
  handoff.close();
  do {
    show_key_help_line(t, KeyHelp::esc_menu);
    program_disk_request(t);
    if (key_wait(t) == keys::esc) {
      clear_prompt_line(t);
      // The hand-off file already written stays as it is.
      return;
    }
  } while (read_first_item(t.machine.drives(), "kvrx1") != "PROGRAM");
  t.machine.launcher().start("kvrept");
}

}  // namespace kestrave
