#include <string>

#include "platform/keys.hpp"
#include "platform/pc_error.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/error_screen.hpp"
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
  bool named = false;  // a name was typed: NAME is only the field's place-holder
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
    n.named = true;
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

// Asks before a student file of the same three letters is replaced, naming
// the student it holds when that is another one; any key but Y keeps it.
bool may_replace(Trainer& t, const NewStudent& n, const std::string& file_name) {
  if (!t.machine.drives().exists(data_disk_file(file_name))) return true;
  const std::optional<std::string> held = held_student_name(t.machine.drives(), file_name);
  const bool other = held && compared_name(*held) != compared_name(n.name);
  const bool yes =
      yes_to(t, other ? "DO YOU WANT TO REPLACE THE RESULTS OF " + trimmed_name(*held) + "?(Y/N)"
                      : std::string("A STUDENT FILE OF THIS NAME EXISTS. DO YOU WANT TO REPLACE IT?(Y/N)"));
  clear_prompt_line(t);
  return yes;
}

// Writes the new student file and marks the disk; false when the student
// chose not to replace an existing student.
bool initialise(Trainer& t, NewStudent& n) {
  n.stem = file_name_stem(n.stem);
  const std::string file_name = t.drive_prefix() + n.stem;
  check_student_file_name(t.two_drives(), file_name);
  if (!may_replace(t, n, file_name)) return false;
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

void show_screen(Trainer& t, const NewStudent& n) {
  clear_work_rows(t, 4, 24);
  print_at(t, 8, 20, "NAME    : " + n.name);
  print_at(t, 10, 20, "DATE    : " + n.date);
}

// The data-disk prompt and a key, until the drive holds a disk; false on
// Esc. The disk may be blank, so only the drive is looked at: a data
// folder that is not there is found before anything is typed.
bool data_disk_in_drive(Trainer& t) {
  for (;;) {
    show_key_help_line(t, KeyHelp::esc_menu);
    data_disk_prompt(t);
    if (key_wait(t) == keys::esc) {
      clear_prompt_line(t);
      return false;
    }
    try {
      t.machine.drives().require_disk('B', Location::drive_check);
      return true;
    } catch (const PcError& e) {
      show_error_screen(t, e, trainer_error_texts);
      clear_work_rows(t, 4, 24);
    }
  }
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

// F2 initialises once a name was given; before that, and for a name the
// disk cannot hold, it goes to the entry. A failed write shows its error
// and comes back to this screen with what was typed.
AfterKey initialize(Initializing& s) {
  if (s.n.stem.empty()) return AfterKey::stay;
  if (!s.n.named || has_code_above_123(s.n.stem)) {
    name_and_date_entry(s.t, s.n);
    return AfterKey::stay;
  }
  try {
    return initialise(s.t, s.n) ? AfterKey::leave : AfterKey::stay;
  } catch (const PcError& e) {
    show_error_screen(s.t, e, trainer_error_texts);
    show_screen(s.t, s.n);
    return AfterKey::stay;
  }
}

}  // namespace

void initialize_data_disk(Trainer& t) {
  if (!data_disk_in_drive(t)) return;
  Initializing screen{t, {}};
  screen.n.date = t.todays_date;
  show_screen(t, screen.n);
  const KeyBinding<Initializing> bindings[] = {{keys::esc, cancel}, {keys::f1, modify}, {keys::f2, initialize}};
  do {
    clear_key_help_line(t);
    command_keys_prompt(t);
    show_key_help_line(t, KeyHelp::initialize);
  } while (run_bound_key(bindings, screen, key_wait(t)) == AfterKey::stay);
}

}  // namespace kestrave
