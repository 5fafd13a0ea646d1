// The report program's run state.
#pragma once

#include <string>

#include "shell/session.hpp"
#include "shell/student_record.hpp"

namespace kestrave {

struct Reporter : Session {
  explicit Reporter(Machine& m) : Session(m) {}

  std::string todays_date;
  std::string data_drive_letter = "A ";
  std::string student_name = "ENTER YOUR NAME HERE";
  std::string first_handoff_item;
  std::string student_file_name;
  StudentRecord student;
  // The key that chose the table ("R", "r") or the graph ("G", "g").
  std::string chosen_view;

  bool two_drives() const { return data_drive_letter == "B "; }
  std::string drive_prefix() const { return two_drives() ? "b:" : ""; }
};

}  // namespace kestrave
