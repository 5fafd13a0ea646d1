#include "shell/disk_prompts.hpp"

#include "shell/screen_ops.hpp"

namespace kestrave {

void data_disk_prompt(Trainer& t) {
  prompt_position(t);
  t.screen().print_line("INSERT YOUR K/S DATA DISK INTO DISK DRIVE " + t.data_drive_letter + "AND PRESS THE ENTER KEY");
}

}  // namespace kestrave
