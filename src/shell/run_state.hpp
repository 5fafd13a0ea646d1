// The trainer's run state: one block of values that lives for the whole
// run and that every routine of the trainer shares.
#pragma once

#include <string>

#include "shell/session.hpp"
#include "shell/student_record.hpp"

namespace kestrave {

inline constexpr const char* no_file_value = "-+0000+-";

struct Trainer : Session {
  explicit Trainer(Machine& m) : Session(m) {}

  // Multiplier of the pacing poll counts: 160, or 70 on a PCjr.
  int machine_speed_factor = 160;
  // "MM-DD-YY" from the calendar; the date prompt may replace it.
  std::string todays_date;
  // "A " or "B ": the drive of the data disk, with one blank.
  std::string data_drive_letter = "A ";
  std::string speed_unit_label = " Words Per Minute";
  std::string menu_save_buffer = std::string(255, ' ');
  int file_open_flag = 0;
  std::string student_file_name;
  std::string first_handoff_item;
  StudentRecord student = [] {
    StudentRecord r;
    r.name = "NAME";
    return r;
  }();
  int current_menu = 1;
  int current_item = 1;
  int menu_item_number = 0;

  // Pacing: the delay setting 0-79 (speed = 4000 - 50 x setting words a
  // minute) and the key a pacing wait read last.
  int delay_setting = 0;
  std::string pacing_key;
  // What the last timed stage measured, in seconds.
  float elapsed_seconds = 0;

  bool two_drives() const { return data_drive_letter == "B "; }
  // "b:" on a two-drive machine, nothing otherwise.
  std::string drive_prefix() const { return two_drives() ? "b:" : ""; }
};

}  // namespace kestrave
