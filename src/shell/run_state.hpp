// The trainer's run state: the values that live for the whole run and that
// several modules share. A screen's own state lives with the screen.
#pragma once

#include <string>
#include <string_view>

#include "shell/session.hpp"
#include "shell/student_record.hpp"

namespace kestrave {

inline constexpr const char* no_file_value = "-+0000+-";
// Printed after every speed.
inline constexpr std::string_view speed_unit_label = " Words Per Minute";

struct Trainer : Session {
  explicit Trainer(Machine& m) : Session(m) {}

  // "MM-DD-YY" from the calendar; the date prompt may replace it.
  std::string todays_date;
  // "A " or "B ": the drive of the data disk, with one blank.
  std::string data_drive_letter = "A ";
  int file_open_flag = 0;
  std::string student_file_name;
  std::string first_handoff_item;
  StudentRecord student = [] {
    StudentRecord r;
    r.name = "NAME";
    return r;
  }();

  bool two_drives() const { return data_drive_letter == "B "; }
  // "b:" on a two-drive machine, nothing otherwise.
  std::string drive_prefix() const { return two_drives() ? "b:" : ""; }
};

}  // namespace kestrave
