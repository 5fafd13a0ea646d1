#include <string>

#include "platform/keys.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/key_bindings.hpp"
#include "shell/key_help.hpp"
#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"
#include "shell/shared_texts.hpp"
#include "student/data_disk_commands.hpp"
#include "student/data_disk_names.hpp"
#include "student/date_check.hpp"
#include "student/student_file.hpp"

namespace kestrave {

namespace {

// The working values of one Initialize Data Disk.
struct NewStudent {
  std::string name = "NAME";
  std::string stem = "NAM";
  std::string date;
};

bool has_code_above_123(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) > 123) return true;
  return false;
}

// A name the data disk cannot hold: a code above 123 among its first three
// characters (they make the file name), or a ".", "," or double quote,
// which the student file's record form cannot keep.
bool refused_name(const std::string& typed) {
  if (typed.empty()) return false;
  return has_code_above_123(typed.substr(0, 3)) || typed.find_first_of(".,\"") != std::string::npos;
}

void show_name(Trainer& t, const NewStudent& n) {
  print_at(t, 8, 30, std::string(35, ' '));
  print_at(t, 8, 30, n.name);
}

// F1: the name, then the date. Esc in either field ends the entry.
void name_and_date_entry(Trainer& t, NewStudent& n) {
  std::string name;
  for (;;) {
    show_key_help_line(t, KeyHelp::esc_escape);
    const std::optional<std::string> typed = ask(t, name_question, 8, 30, 30);
    if (!typed) return;
    name = *typed;
    if (!refused_name(name)) break;
    show_name(t, n);
  }
  if (!name.empty()) {
    n.name = name;
    n.stem = n.name.substr(0, 3);
  } else {
    n.stem = n.name.substr(0, 3);
    show_name(t, n);
  }
  const std::optional<FieldEntry> typed_date = ask_entry(t, "ENTER THE CURRENT DATE?", 10, 30, 7);
  if (!typed_date) return;
  const CheckedDate date = checked_date_entry(typed_date->text.empty() ? n.date : typed_date->text, typed_date->cut);
  print_at(t, 10, 30, std::string(10, ' '));
  // Only a date that passed the check is taken; otherwise the one before stays.
  if (date.valid) n.date = date.text;
  print_at(t, 10, 30, n.date);
  clear_prompt_line(t);
}

// Asks before a student of the same file name is replaced.
bool may_replace(Trainer& t, const std::string& file_name) {
  if (!t.machine.drives().exists(data_disk_file(file_name))) return true;
  const bool yes = yes_to(t, "A STUDENT FILE OF THIS NAME EXISTS. DO YOU WANT TO REPLACE IT?(Y/N)");
  clear_prompt_line(t);
  return yes;
}

// Writes the new student file and marks the disk; false when the student
// chose not to replace an existing student.
bool initialise(Trainer& t, NewStudent& n) {
  n.stem = file_name_stem(n.stem);
  const std::string file_name = t.drive_prefix() + n.stem;
  check_student_file_name(t.two_drives(), file_name);
  if (!may_replace(t, file_name)) return false;
  clear_key_help_line(t);
  clear_prompt_line(t);
  print_at(t, 2, 26, "INITIALIZING YOUR K/S DATA DISK");
  Drives& drives = t.machine.drives();
  StudentRecord fresh;
  fresh.name = n.name;
  fresh.starting_date = n.date;
  for (auto item : student_text_items)
    if (item != &StudentRecord::name && item != &StudentRecord::starting_date) fresh.*item = "00/00/00";
  write_student_items(drives, file_name, fresh);
  // A new student starts with no progress records of an earlier one. The
  // student file comes first: until it is replaced, the earlier student
  // keeps every record it counts.
  const std::string records = data_disk_file(progress_file_name(file_name));
  if (drives.exists(records)) drives.write_file(records, "");
  write_handoff_file(drives, t.drive_prefix(), "DATA", nullptr);
  prompt_at(t, 3, "INITIALIZATION IS NOW COMPLETE. PRESS THE ENTER KEY TO CONTINUE.");
  key_wait(t);
  clear_prompt_line(t);
  return true;
}

// The screen's state while its command keys are read.
struct Initializing {
  Trainer& t;
  NewStudent n;
};

AfterKey cancel(Initializing& s) {
  clear_prompt_line(s.t);
  return AfterKey::leave;
}

AfterKey modify(Initializing& s) {
  name_and_date_entry(s.t, s.n);
  return AfterKey::stay;
}

// F2 initialises once a name was given; a name the disk cannot hold goes
// back to the entry.
AfterKey initialize(Initializing& s) {
  if (s.n.stem.empty()) return AfterKey::stay;
  if (has_code_above_123(s.n.stem)) {
    name_and_date_entry(s.t, s.n);
    return AfterKey::stay;
  }
  return initialise(s.t, s.n) ? AfterKey::leave : AfterKey::stay;
}

}  // namespace

void initialize_data_disk(Trainer& t) {
  show_key_help_line(t, KeyHelp::esc_menu);
  data_disk_prompt(t);
  if (key_wait(t) == keys::esc) {
    clear_prompt_line(t);
    return;
  }
  clear_work_rows(t, 4, 24);
  Initializing screen{t, {}};
  screen.n.date = t.todays_date;
  print_at(t, 8, 20, "NAME    : " + screen.n.name);
  print_at(t, 10, 20, "DATE    : " + screen.n.date);
  const KeyBinding<Initializing> bindings[] = {{keys::esc, cancel}, {keys::f1, modify}, {keys::f2, initialize}};
  do {
    clear_key_help_line(t);
    command_keys_prompt(t);
    show_key_help_line(t, KeyHelp::initialize);
  } while (run_bound_key(bindings, screen, key_wait(t)) == AfterKey::stay);
}

}  // namespace kestrave
