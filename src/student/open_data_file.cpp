#include "platform/keys.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/key_help.hpp"
#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"
#include "shell/shared_texts.hpp"
#include "student/data_disk_commands.hpp"
#include "student/data_disk_names.hpp"
#include "student/student_file.hpp"

namespace kestrave {

void open_data_file(Trainer& t) {
  show_key_help_line(t, KeyHelp::esc_menu);
  if (!yes_to(t, "DO YOU REALLY WANT TO OPEN A FILE?(Y/N)")) return;
  do {
    data_disk_prompt(t);
    if (key_wait(t) == keys::esc) {
      clear_prompt_line(t);
      return;
    }
  } while (!data_disk_check(t));
  const std::optional<std::string> name = ask(t, name_question, 2, 21, 30);
  if (!name) return;
  const std::string file_name = t.drive_prefix() + file_name_stem(*name);
  clear_key_help_line(t);
  check_student_file_name(t.two_drives(), file_name);
  const StudentRecord held = read_student_items(t.machine.drives(), file_name);
  // The file is named by three letters, which other students' names share:
  // a file that holds another name is opened only when the student says so.
  if (compared_name(held.name) != compared_name(*name) &&
      !yes_to(t, "THE FILE HOLDS " + trimmed_name(held.name) + ". DO YOU WANT TO OPEN IT?(Y/N)"))
    return;
  // The run state takes the new name only once the whole file was read.
  take_student_file(t, file_name, held);
}

}  // namespace kestrave
