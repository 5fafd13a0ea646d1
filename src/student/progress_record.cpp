/*
 * Forms the texts of a progress record and guards the way to storing one. Storing needs an open
 * data file and, on a one-drive machine, a data disk that passes its check. The exercise's result
 * and the change to the student then go to the store in one call.
 */
#include "student/progress_record.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/pc_error.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"
#include "student/data_disk_names.hpp"
#include "student/student_file.hpp"
#include "student/student_store.hpp"

namespace kestrave {

namespace {

// Far more records than any disk holds, and still exact as a whole number.
constexpr double most_counted = 1e15;

std::string quiz_field(const ExerciseResult& r) {
  return takes_quiz(r.kind) && !r.self_rated ? number_text(r.quiz_number) : "SR";
}

}  // namespace

std::int64_t counted_records(double next_record_number) {
  if (!(next_record_number >= 1)) return 0;  // below 1, or not a number
  // The cap comes before the rounding, so a huge number still fits 64 bits; a next number of 5
  // gives 4.
  return std::llround(std::min(next_record_number, most_counted)) - 1;
}

std::string exercise_label(ExerciseKind kind, double number) {
  std::string text = number_text(number);
  // The number text starts with its sign place: 1234 is five characters and loses that place here,
  // while 7 is padded to "   7" below.
  if (text.size() > 4) text = text.substr(text.size() - 4);
  return std::string(1, kind_letter(kind)) + std::string(4 - text.size(), ' ') + text;
}

std::string progress_record(const std::string& date, const ExerciseResult& r) {
  std::string record =
      date + r.label + r.maximum_text + r.average_text + r.minimum_text + quiz_field(r) + r.comprehension_text;
  record.resize(progress_record_length, ' ');
  return record;
}

void append_progress_record(Trainer& t, const ExerciseResult& r, const StudentChange& change) {
  if (t.file_open_flag != 1) {
    prompt_position(t);
    t.screen().print("NO DATA FILE IS OPEN: THE RESULTS CANNOT BE STORED. PRESS THE ENTER KEY.");
    key_wait(t);
    clear_prompt_line(t);
    return;
  }
  if (!t.two_drives()) {
    // The key itself is not looked at, so Esc does not give up the results here.
    do {
      data_disk_prompt(t);
      key_wait(t);
    } while (!data_disk_check_for_store(t));
  }
  store_student(t, change, &r);
}

}  // namespace kestrave
