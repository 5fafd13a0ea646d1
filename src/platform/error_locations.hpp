// Where a failure arose, as the error screen's diagnostic line shows it:
// one number for each place that raises a PC error, by layer and module
// (1000s drives, 2000s printers, 3000s program start, 4000s tunes, 5000s
// the record form and the student file, 6000s readings, 7000s skills).
// Places that share a number act alike for the student.
#pragma once

namespace kestrave {

enum class Location : int {
  // A program fault, and a clock or calendar value the platform refuses.
  none = 0,
  drive_read = 1010,
  drive_write = 1020,
  drive_read_record = 1030,
  drive_write_record = 1040,
  drive_check = 1050,   // a command that asked for a disk looks for it
  printer_open = 2010,  // the printer file, or the test printer's failure
  printer_write = 2020,
  printer_close = 2030,
  lp_write = 2040,
  lp_close = 2050,
  program_find = 3010,
  program_exec = 3011,
  program_foreign = 3012,  // a program on drive A that is not the installed one
  tune = 4030,
  item_read = 5010,
  item_write = 5020,
  student_file_name = 5110,
  reading_head = 6010,
  word_count = 6020,
  quiz_answer = 6030,
  word_count_range = 6040,
  line_length = 6050,  // a reading or quiz line longer than its screen shows
  list_limits = 7010,
};

}  // namespace kestrave
