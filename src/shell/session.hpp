// What both programs share of their run state: the machine, the screen
// values the primitives use, today's date, the data disk and the student
// on it. Each program's run state begins with this block.
#pragma once

#include <string>
#include <utility>

#include "platform/machine.hpp"
#include "shell/student_record.hpp"

namespace kestrave {

struct Session {
  // The student name is the program's own until a student is taken over.
  explicit Session(Machine& m, std::string student_name = "") : machine(m) { student.name = std::move(student_name); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Machine& machine;
  int normal_colour = 7;
  // 78 blanks: clears a row from column 2 to column 79.
  const std::string blank_line = std::string(78, ' ');

  // "MM-DD-YY" from the calendar; the trainer's date prompt may replace it.
  std::string todays_date;
  // "A " or "B ": the drive of the data disk, with one blank.
  std::string data_drive_letter = "A ";
  // The two items of the hand-off file, as last read.
  std::string first_handoff_item;
  std::string student_file_name;
  StudentRecord student;

  Screen& screen() { return machine.screen(); }
  bool two_drives() const { return data_drive_letter == "B "; }
  // "b:" on a two-drive machine, nothing otherwise.
  std::string drive_prefix() const { return two_drives() ? "b:" : ""; }
};

}  // namespace kestrave
