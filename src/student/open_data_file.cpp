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
  // The run state takes the new name only once the whole file was read.
  read_student_file(t, t.drive_prefix() + file_name_stem(*name));
}

}  // namespace kestrave
