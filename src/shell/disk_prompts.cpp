#include "shell/disk_prompts.hpp"

#include <string_view>

#include "platform/keys.hpp"
#include "shell/item_file.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

bool drive_a_disk_prompt(Trainer& t, std::string_view prompt, std::string_view marker_file, std::string_view marker) {
  for (;;) {
    prompt_position(t);
    t.screen().print(prompt);
    if (key_wait(t) == keys::esc) return false;
    if (read_first_item(t.machine.drives(), marker_file) == marker) return true;
  }
}

}  // namespace

std::string handoff_file_name(const std::string& drive_prefix) { return drive_prefix + "kvrxd"; }

void data_disk_prompt(Trainer& t) {
  prompt_position(t);
  t.screen().print_line("INSERT YOUR K/S DATA DISK INTO DISK DRIVE " + t.data_drive_letter + "AND PRESS THE ENTER KEY");
}

bool data_disk_check(Trainer& t) {
  t.first_handoff_item = read_first_item(t.machine.drives(), handoff_file_name(t.drive_prefix()));
  return t.first_handoff_item == "DATA";
}

bool program_disk_prompt(Trainer& t) {
  return drive_a_disk_prompt(t, "INSERT THE PROGRAM DISK IN DISK DRIVE A AND PRESS THE ENTER KEY", "kvrx1", "PROGRAM");
}

bool readings_disk_prompt(Trainer& t) {
  return drive_a_disk_prompt(t, "INSERT THE READINGS/SKILLS DISK IN DISK DRIVE A AND PRESS THE ENTER KEY", "kvrx2",
                             "READING");
}

void program_disk_request(Trainer& t) {
  prompt_position(t);
  t.screen().print_line("INSERT THE PROGRAM DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY");
}

}  // namespace kestrave
