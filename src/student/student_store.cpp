#include "student/student_store.hpp"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/pc_error.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/error_messages.hpp"
#include "shell/error_screen.hpp"
#include "shell/screen_ops.hpp"
#include "shell/shared_texts.hpp"
#include "student/data_disk_names.hpp"
#include "student/student_file.hpp"

namespace kestrave {

namespace {

// A record whose student file could not be updated is taken off the disk
// again, so a result is in both files or in neither. Should the disk refuse
// that too, the record stays past the count the student file keeps: no
// reader looks there, and the next store writes over it.
void take_back_record(Drives& drives, const std::string& name, const std::optional<std::string>& before) {
  try {
    drives.write_file(name, before.value_or(std::string()));
  } catch (const PcError&) {
  }
}

// The record's effects on the student: the next record number, the last
// reading, the best reading when both figures beat it, and the starting
// values of a student who had none.
void count_record(StudentRecord& s, const std::string& date, const ExerciseResult& r, std::int64_t number) {
  s.next_record_number = static_cast<float>(number + 1);
  s.last_reading_comprehension = r.comprehension;
  s.last_reading_date = date;
  s.last_reading_speed = r.speed;
  if (r.speed > s.best_reading_speed && r.comprehension > s.best_reading_comprehension) {
    s.best_reading_comprehension = r.comprehension;
    s.best_reading_speed = r.speed;
    s.best_reading_date = date;
  }
  if (s.starting_speed == 0) {
    s.starting_comprehension = r.comprehension;
    s.starting_date = date;
    s.starting_speed = r.speed;
  }
}

}  // namespace

bool data_disk_check_for_store(Trainer& t) {
  // A data disk whose hand-off file has gone gets it anew from the store, as
  // a freshly initialised disk has it, but only when the student's own file
  // is there: an emptied folder (a stick taken out of its mount point) is
  // not the student's disk, and the store's read of the student file says
  // so before anything is written.
  if (!t.machine.drives().exists(data_disk_file(handoff_file_name(t.drive_prefix())))) {
    if (t.machine.drives().exists(data_disk_file(t.student_file_name))) t.first_handoff_item = "DATA";
    return true;
  }
  return data_disk_check(t);
}

void store_student(Trainer& t, const StudentChange& change, const ExerciseResult* record) {
  if (t.file_open_flag != 1) return;
  while (!data_disk_check_for_store(t)) {
    data_disk_prompt(t);
    key_wait(t);
  }
  Drives& drives = t.machine.drives();
  StudentGuard guard(t);
  const DriveLock lock = drives.lock('B');
  StudentRecord& s = t.student;
  s = read_student_items(drives, t.student_file_name);
  std::optional<ExerciseResult> stored;
  if (record) {
    stored = *record;
    if (record->numbered_by) stored->label = exercise_label(record->kind, s.*record->numbered_by);
  }
  if (change) change(s);

  const std::string progress_name = data_disk_file(progress_file_name(t.student_file_name));
  std::optional<std::string> progress_before;
  if (stored) {
    if (drives.exists(progress_name)) progress_before = drives.read_file(progress_name);
    const auto number = static_cast<std::int64_t>(std::llround(s.next_record_number));
    drives.write_record(progress_name, progress_record_length, number, progress_record(t.todays_date, *stored));
    count_record(s, t.todays_date, *stored, number);
  }
  try {
    clear_prompt_line(t);
    print_at(t, 2, 26, "UPDATING FILE INFORMATION");
    const std::string no_file = no_file_value;
    write_handoff_file(drives, t.drive_prefix(), t.first_handoff_item, &no_file);
    clear_key_help_line(t);
    write_student_items(drives, t.student_file_name, s);
  } catch (...) {
    if (stored) take_back_record(drives, progress_name, progress_before);
    throw;
  }
  guard.keep();
  clear_prompt_line(t);
}

void update_student_file(Trainer& t) { store_student(t, {}); }

// A disk taken out before the store gives the error of a file not present
// with nothing written; the change is kept: after the error screen the
// student may leave without storing, or else puts the disk back, and the
// store is tried again.
void update_with_prompt(Trainer& t, const StudentChange& change) {
  for (;;) {
    data_disk_prompt(t);
    key_wait(t);
    try {
      store_student(t, change);
      return;
    } catch (const PcError& e) {
      if (e.code() != err::file_not_found) throw;
      show_error_screen(t, e, trainer_error_texts);
      if (yes_to(t, leave_unstored_question)) {
        clear_prompt_line(t);
        return;
      }
    }
  }
}

}  // namespace kestrave
