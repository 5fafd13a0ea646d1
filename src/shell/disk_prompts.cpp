/*
 * Tells the diskettes apart by the first item of a file on each. The program and readings prompts
 * loop until the marker matches or the student presses Esc, while the data-disk and program-disk
 * requests only print, leaving the key and the check to the caller. data_disk_check and
 * read_handoff_file both overwrite the session's first hand-off item.
 */
#include "shell/disk_prompts.hpp"

#include "platform/keys.hpp"
#include "shell/item_file.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

bool drive_a_disk_prompt(Session& s, std::string_view prompt, std::string_view marker_file, std::string_view marker) {
  for (;;) {
    prompt_position(s);
    s.screen().print(prompt);
    if (key_wait(s) == keys::esc) return false;
    // A wrong marker asks again; an error raised by the read is not caught here and ends the loop.
    if (read_first_item(s.machine.drives(), marker_file) == marker) return true;
  }
}

}  // namespace

std::string handoff_file_name(const std::string& drive_prefix) { return drive_prefix + "kvrxd"; }

std::string data_disk_request_text(const Session& s) {
  // No blank is added between the letter and AND, so data_drive_letter has to end in one.
  return "INSERT YOUR K/S DATA DISK INTO DISK DRIVE " + s.data_drive_letter + "AND PRESS THE ENTER KEY";
}

void data_disk_prompt(Session& s) {
  prompt_position(s);
  s.screen().print_line(data_disk_request_text(s));
}

bool data_disk_check(Session& s) {
  s.first_handoff_item = read_first_item(s.machine.drives(), data_disk_file(handoff_file_name(s.drive_prefix())));
  return s.first_handoff_item == "DATA";
}

void read_handoff_file(Session& s) {
  ItemReader handoff = ItemReader::from_file(s.machine.drives(), data_disk_file(handoff_file_name(s.drive_prefix())));
  s.first_handoff_item = handoff.text();
  s.student_file_name = handoff.text();
}

bool program_disk_prompt(Session& s) {
  return drive_a_disk_prompt(s, "INSERT THE PROGRAM DISK IN DISK DRIVE A AND PRESS THE ENTER KEY", "kvrx1", "PROGRAM");
}

bool readings_disk_prompt(Session& s) {
  return drive_a_disk_prompt(s, "INSERT THE READINGS/SKILLS DISK IN DISK DRIVE A AND PRESS THE ENTER KEY", "kvrx2",
                             "READING");
}

void program_disk_request(Session& s) {
  prompt_position(s);
  s.screen().print_line(program_disk_request_text);
}

bool program_disk_is_in(Session& s) { return read_first_item(s.machine.drives(), "kvrx1") == "PROGRAM"; }

}  // namespace kestrave
