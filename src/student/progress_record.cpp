#include "student/progress_record.hpp"

#include <cmath>
#include <optional>

#include "platform/pc_error.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"
#include "student/data_disk_names.hpp"
#include "student/student_file.hpp"

namespace kestrave {

namespace {

std::string quiz_field(const ExerciseResult& r) {
  return takes_quiz(r.kind) && !r.self_rated ? number_text(r.quiz_number) : "SR";
}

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

}  // namespace

std::string exercise_label(ExerciseKind kind, double number) {
  std::string text = number_text(number);
  if (text.size() > 4) text = text.substr(text.size() - 4);
  return std::string(1, kind_letter(kind)) + std::string(4 - text.size(), ' ') + text;
}

std::string progress_record(const std::string& date, const ExerciseResult& r) {
  std::string record =
      date + r.label + r.maximum_text + r.average_text + r.minimum_text + quiz_field(r) + r.comprehension_text;
  record.resize(progress_record_length, ' ');
  return record;
}

void append_progress_record(Trainer& t, const ExerciseResult& r) {
  if (t.file_open_flag != 1) {
    prompt_position(t);
    t.screen().print("NO DATA FILE IS OPEN: THE RESULTS CANNOT BE STORED. PRESS THE ENTER KEY.");
    key_wait(t);
    clear_prompt_line(t);
    return;
  }
  if (!t.two_drives()) {
    do {
      data_disk_prompt(t);
      key_wait(t);
    } while (!data_disk_check_for_store(t));
  }
  StudentRecord& s = t.student;
  const StudentRecord kept = s;
  Drives& drives = t.machine.drives();
  const std::string progress_name = data_disk_file(progress_file_name(t.student_file_name));
  const std::optional<std::string> progress_before =
      drives.exists(progress_name) ? std::optional<std::string>(drives.read_file(progress_name)) : std::nullopt;
  const auto number = static_cast<std::int64_t>(std::llround(s.next_record_number));
  drives.write_record(progress_name, progress_record_length, number, progress_record(t.todays_date, r));
  s.next_record_number = static_cast<float>(number + 1);
  s.last_reading_comprehension = r.comprehension;
  s.last_reading_date = t.todays_date;
  s.last_reading_speed = r.speed;
  if (r.speed > s.best_reading_speed && r.comprehension > s.best_reading_comprehension) {
    s.best_reading_comprehension = r.comprehension;
    s.best_reading_speed = r.speed;
    s.best_reading_date = t.todays_date;
  }
  if (s.starting_speed == 0) {
    s.starting_comprehension = r.comprehension;
    s.starting_date = t.todays_date;
    s.starting_speed = r.speed;
  }
  try {
    update_student_file(t);
  } catch (...) {
    s = kept;
    take_back_record(drives, progress_name, progress_before);
    throw;
  }
  clear_prompt_line(t);
}

}  // namespace kestrave
