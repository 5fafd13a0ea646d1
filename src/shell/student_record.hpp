// The student's values as the student file holds them: 8 texts, then 22
// numbers, in the file's order.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace kestrave {

// The two arrays of member pointers below give these fields their order in the file, so code can
// walk the record without naming each field. A field added here but not there still compiles and
// is simply left out of such a walk.
struct StudentRecord {
  // Not always empty in a new session: the Session constructor writes its student_name argument
  // here, which is "NAME" for the trainer.
  std::string name;
  std::string starting_date;
  std::string last_reading_date;
  std::string goal_date;
  std::string best_reading_date;
  std::string best_word_date;
  std::string best_phrase_date;
  std::string best_character_date;

  // This number and the four counters at the end start at 1, the other numbers at 0. Counts are
  // float like the speeds, which lets one array type cover them; whole numbers stay exact up to
  // 16,777,216.
  float next_record_number = 1;
  float starting_speed = 0;
  float last_reading_speed = 0;
  float goal_speed = 0;
  float best_reading_speed = 0;
  float best_word_speed = 0;
  float best_phrase_speed = 0;
  float best_character_speed = 0;
  float starting_comprehension = 0;
  float last_reading_comprehension = 0;
  float goal_comprehension = 0;
  float best_reading_comprehension = 0;
  float best_push_down_speed = 0;
  float best_push_up_speed = 0;
  float best_power_speed = 0;
  float best_other_reading_speed = 0;
  float best_manual_reading_speed = 0;
  float best_on_screen_speed = 0;
  float other_reading_counter = 1;
  float push_down_counter = 1;
  float push_up_counter = 1;
  float power_counter = 1;

  // Compares each text and number exactly, with no tolerance for float rounding, and a record
  // holding a NaN is unequal even to itself.
  bool operator==(const StudentRecord&) const = default;
};

// What a store changes in the student, made to the student as the disk
// holds it at the moment of the store.
using StudentChange = std::function<void(StudentRecord&)>;

// The order of the items in the file.
inline constexpr std::array<std::string StudentRecord::*, 8> student_text_items = {
    &StudentRecord::name,
    &StudentRecord::starting_date,
    &StudentRecord::last_reading_date,
    &StudentRecord::goal_date,
    &StudentRecord::best_reading_date,
    &StudentRecord::best_word_date,
    &StudentRecord::best_phrase_date,
    &StudentRecord::best_character_date,
};

// Position here is position among the file's numbers: index 0 is next_record_number and 18 to 21
// are the counters. Raising the size without adding an entry leaves a null member pointer at the
// end, while an entry too many fails to compile.
inline constexpr std::array<float StudentRecord::*, 22> student_number_items = {
    &StudentRecord::next_record_number,        &StudentRecord::starting_speed,
    &StudentRecord::last_reading_speed,        &StudentRecord::goal_speed,
    &StudentRecord::best_reading_speed,        &StudentRecord::best_word_speed,
    &StudentRecord::best_phrase_speed,         &StudentRecord::best_character_speed,
    &StudentRecord::starting_comprehension,    &StudentRecord::last_reading_comprehension,
    &StudentRecord::goal_comprehension,        &StudentRecord::best_reading_comprehension,
    &StudentRecord::best_push_down_speed,      &StudentRecord::best_push_up_speed,
    &StudentRecord::best_power_speed,          &StudentRecord::best_other_reading_speed,
    &StudentRecord::best_manual_reading_speed, &StudentRecord::best_on_screen_speed,
    &StudentRecord::other_reading_counter,     &StudentRecord::push_down_counter,
    &StudentRecord::push_up_counter,           &StudentRecord::power_counter,
};

}  // namespace kestrave
