// A student's progress records as rows for a spreadsheet: CSV with a
// header line, or JSON lines. The records come from the data disk, which
// is untrusted: a field that holds nothing it may hold is left empty and
// named in a problem line, the rest of the record still exported.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/student_record.hpp"

namespace kestrave::kvdisk {

struct ExportColumn {
  std::string_view name;
  bool number;  // a JSON number, else a JSON string
};

inline constexpr std::array<ExportColumn, 11> export_columns = {{
    {"student", false},
    {"number", true},
    {"date", false},
    {"kind", false},
    {"exercise", false},
    {"minimum", true},
    {"average", true},
    {"maximum", true},
    {"quiz", true},
    {"comprehension", true},
    {"effective", true},
}};

// The columns' places in a row, in the order of export_columns.
namespace export_column {
inline constexpr std::size_t student = 0, number = 1, date = 2, kind = 3, exercise = 4, minimum = 5, average = 6,
                             maximum = 7, quiz = 8, comprehension = 9, effective = 10;
}  // namespace export_column

// One value per column; nothing for an empty field.
using ExportRow = std::array<std::optional<std::string>, export_columns.size()>;

struct ExportedRecord {
  ExportRow row;
  std::vector<std::string> problems;  // "record N: ..."
};

// Record n (from 1) of the student named STUDENT as 31 characters: the
// student's name, the date in ISO 8601 (years 00-79 are 2000-2079, 80-99
// 1980-1999), the kind letter, the exercise label as
// stored, the speeds and the comprehension as whole numbers ("****" empty),
// the quiz number (empty for a self-rating), and the effective reading
// speed: the average speed times the comprehension over 100, rounded to a
// whole number (empty when either is).
ExportedRecord exported_record(const std::string& student, std::int64_t n, std::string_view record);

// A date text "MM/DD/YY" or "MM-DD-YY" of a day of the calendar as
// "YYYY-MM-DD", by the same year rule; nothing for any other text.
std::optional<std::string> iso_date(std::string_view text);

std::string csv_header();
std::string csv_line(const ExportRow& row);
std::string json_line(const ExportRow& row);

struct StudentProgress {
  std::string student_file;  // the host path, for the messages
  std::string name;          // the name the student file holds, in UTF-8
  std::string records_file;  // the same of the progress-record file
  StudentRecord student;
  std::vector<ExportRow> rows;
  std::vector<bool> damaged;  // for each row: the record had a problem
  std::vector<std::string> problems;
};

// A student that is not there, or a student file or data folder that
// cannot be read.
class ExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The records of the student with the typed name NAME in the data folder,
// found as the trainer finds them (the stem of the name). The file of the
// stem must be NAME's: the name it holds is NAME, case and blanks aside
// (another student's file of the same first three letters is refused).
// The student file says how many there are; a progress-record file that holds fewer is a
// problem, and the whole ones it holds are exported.
StudentProgress read_student_progress(const std::string& data_dir, const std::string& name);

}  // namespace kestrave::kvdisk
