/*
 * Turns the fixed-width records of one student into rows of optional texts and writes a row as a
 * CSV or a JSON line. read_student_progress checks the student file first, since its count limits
 * how many records are read, then cuts the record file into pieces and gives each to
 * exported_record. That function fills the row through RecordFields, which notes a message for a
 * field it cannot take and leaves its place empty. A file that cannot be read ends in an
 * ExportError; a bad field or a short record file only adds a problem.
 */
#include "kvdisk/progress_export.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "disks/disk_check.hpp"
#include "platform/calendar.hpp"
#include "platform/cp437.hpp"
#include "platform/drives.hpp"
#include "platform/pc_error.hpp"
#include "report/progress_records.hpp"
#include "student/data_disk_names.hpp"
#include "student/exercise_kind.hpp"
#include "student/progress_record.hpp"
#include "student/student_file.hpp"

namespace kestrave::kvdisk {

namespace {

namespace column = export_column;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A minus sign alone is refused, as nothing is left after it. There is no limit on length, so a
// caller that converts the text must bound it.
bool is_whole_number(std::string_view text) {
  if (text.starts_with("-")) text.remove_prefix(1);
  if (text.empty()) return false;
  for (const char c : text)
    if (!is_digit(c)) return false;
  return true;
}

// Needs two characters already known to be digits; what follows them is ignored, so iso_date can
// pass the rest of its text from a position on.
int two_digits(std::string_view text) { return (text[0] - '0') * 10 + (text[1] - '0'); }

}  // namespace

// Length, digits and calendar are checked in that order, as each check relies on the one before.
// "03/15/84" gives month 3, day 15 and year 1984, hence "1984-03-15"; "02/30/84" has the right
// shape but is no day.
std::optional<std::string> iso_date(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  const bool digits = is_digit(text[0]) && is_digit(text[1]) && is_digit(text[3]) && is_digit(text[4]) &&
                      is_digit(text[6]) && is_digit(text[7]);
  // Both separators must be the same: "03/15-84" is refused.
  const bool separators = (text[2] == '/' || text[2] == '-') && text[5] == text[2];
  if (!digits || !separators) return std::nullopt;
  const CalendarDate day{full_year(two_digits(text.substr(6))), two_digits(text.substr(0)), two_digits(text.substr(3))};
  if (!is_calendar_date(day)) return std::nullopt;
  char iso[16];
  std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", day.year, day.month, day.day);
  return std::string(iso);
}

namespace {

// The kind letter and the number right-aligned in 4 characters.
bool is_exercise_label(std::string_view label) {
  // Reads the first character unasked, so the label must not be empty; exported_record asks for a
  // field of 5.
  if (!is_kind_letter(label[0])) return false;
  const std::string_view number = trimmed(label.substr(1));
  // Blanks may stand only between the letter and the number: "C  12" passes, while "C12  " is
  // refused for its last blank, which trimmed has hidden from the digit check.
  if (number.empty() || label.back() == ' ') return false;
  for (const char c : number)
    if (!is_digit(c)) return false;
  return true;
}

// Collects one record's row and problems while exported_record goes through its fields. It keeps a
// view of the record, so the bytes must outlive it.
class RecordFields {
 public:
  RecordFields(std::int64_t n, std::string_view record) : n_(n), record_(record) {}

  // Positions count from 1: the last field, at 28 and 4 wide, ends at character 31.
  std::string_view field(std::size_t position, std::size_t width) const {
    return record_field(record_, position, width);
  }

  void problem(const char* what, std::string_view text) {
    out_.problems.push_back("record " + std::to_string(n_) + ": the " + what + " \"" + std::string(text) +
                            "\" is not one a record holds");
  }

  // A speed or percentage: a whole number, or "****" for none.
  void figure(std::size_t place, std::size_t position, const char* what) {
    // Four characters hold at most 9999, so the std::stoi below cannot overflow. "  80" becomes
    // "80"; a blank field or "8 0" is a problem and leaves the place empty.
    const std::string_view text = field(position, 4);
    if (text == "****") return;
    // Written again from its value, so that a figure such as "0080" that
    // a damaged disk may hold is still a number in JSON.
    if (is_whole_number(trimmed(text))) out_.row[place] = std::to_string(std::stoi(std::string(trimmed(text))));
    else problem(what, text);
  }

  ExportedRecord& out() { return out_; }

 private:
  std::int64_t n_;
  std::string_view record_;
  ExportedRecord out_;
};

// An absent value and an empty text both come out as nothing. Quotes go round a value only where a
// character in it needs them, and quotes inside are doubled: a"b becomes "a""b".
std::string csv_field(const std::optional<std::string>& value) {
  if (!value) return {};
  if (value->find_first_of(",\"\r\n") == std::string::npos) return *value;
  std::string quoted = "\"";
  for (const char c : *value) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Escapes only the quote and the backslash, so the text must hold no control characters; the
// student's name has been through disk_check::printable by then.
std::string json_string(const std::string& value) {
  std::string out = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The student file's name, in the PC's characters, as UTF-8.
std::string utf8_name(std::string_view held) {
  std::string out;
  for (const char c : held) {
    // A plain char may be signed, and then no byte would compare as 0x80 or more.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) append_cp437_utf8(out, u);
    else out += c;
  }
  return out;
}

// read_student_progress handles file_not_found itself for the student file, so "no such file" is
// said of the record file only.
std::string pc_failure(const PcError& e) {
  switch (e.code()) {
    case err::file_not_found: return "no such file";
    case err::input_past_end: return "fewer than the 30 items of a student file";
    case err::bad_file_number: return "not a name a data disk can hold";
    case err::disk_not_ready: return "no such folder";
    default: return disk_check::load_failure(e);
  }
}

}  // namespace

ExportedRecord exported_record(const std::string& student, std::int64_t n, std::string_view record) {
  RecordFields fields(n, record);
  ExportRow& row = fields.out().row;
  row[column::student] = student;
  row[column::number] = std::to_string(n);
  if (auto iso = iso_date(fields.field(1, 8))) row[column::date] = *iso;
  else fields.problem("date", fields.field(1, 8));
  const std::string_view label = fields.field(9, 5);
  if (is_exercise_label(label)) {
    row[column::kind] = std::string(1, label[0]);
    row[column::exercise] = std::string(label);
  } else {
    fields.problem("exercise label", label);
  }
  // The record holds maximum, average, minimum in this order, the reverse of the row's, so each
  // figure names its place.
  fields.figure(column::maximum, 14, "maximum speed");
  fields.figure(column::average, 18, "average speed");
  fields.figure(column::minimum, 22, "minimum speed");
  const std::string_view quiz_field = fields.field(26, 2);
  if (quiz_field == " 1" || quiz_field == " 2") row[column::quiz] = std::string(1, quiz_field[1]);
  else if (quiz_field != "SR") fields.problem("quiz", quiz_field);
  fields.figure(column::comprehension, 28, "comprehension");
  // Needs both figures, so it comes after they are read. 255 words a minute at 70 per cent make
  // 178.5, which llround takes away from zero to 179.
  if (row[column::average] && row[column::comprehension])
    row[column::effective] =
        std::to_string(std::llround(std::stod(*row[column::average]) * std::stod(*row[column::comprehension]) / 100));
  return fields.out();
}

std::string csv_header() {
  std::string line;
  for (const ExportColumn& column : export_columns) line += (line.empty() ? "" : ",") + std::string(column.name);
  return line + "\n";
}

std::string csv_line(const ExportRow& row) {
  std::string line;
  for (std::size_t i = 0; i < row.size(); ++i) line += (i > 0 ? "," : "") + csv_field(row[i]);
  return line + "\n";
}

// Relies on the row and export_columns sharing one order: place i gives the key and tells whether
// the value goes in quotes.
std::string json_line(const ExportRow& row) {
  std::string line = "{";
  for (std::size_t i = 0; i < row.size(); ++i) {
    line += (i > 0 ? "," : "") + json_string(std::string(export_columns[i].name)) + ":";
    if (!row[i]) line += "null";
    else line += export_columns[i].number ? *row[i] : json_string(*row[i]);
  }
  return line + "}\n";
}

namespace {

// The name of the file as the disk holds it, which may differ in case
// from the stem of the typed name that found it.
std::string name_on_disk(Drives& drives, const std::string& stem) {
  if (const auto dos = parse_dos_name(stem))
    if (const auto path = drives.host_path(*dos)) return std::filesystem::path(*path).filename().string();
  return stem;
}

}  // namespace

StudentProgress read_student_progress(const std::string& data_dir, const std::string& name) {
  StudentProgress progress;
  const std::string stem = file_name_stem(name);
  progress.student_file = data_dir + "/" + stem;
  Drives drives(data_dir, data_dir);
  StudentRecord& student = progress.student;
  const std::string no_student = "no student \"" + name + "\" in " + data_dir;
  try {
    student = read_student_items(drives, stem);
  } catch (const PcError& e) {
    if (e.code() == err::file_not_found) throw ExportError(no_student);
    throw ExportError(progress.student_file + ": " + pc_failure(e));
  }
  const std::string held_name = utf8_name(student.name);
  // Control characters written out, as a damaged disk may hold them.
  progress.name = disk_check::printable(held_name);
  if (compared_name(held_name) != compared_name(name))
    throw ExportError(no_student + " (its student file " + name_on_disk(drives, stem) + " is " + progress.name + "'s)");
  const std::int64_t counted = counted_records(student.next_record_number);
  // With no records counted the record file is not opened and records_file stays empty, so a
  // student without one is no error.
  if (counted == 0) return progress;
  const std::string records_file = progress_file_name(stem);
  progress.records_file = data_dir + "/" + records_file;
  std::string bytes;
  try {
    bytes = drives.read_file(records_file);
  } catch (const PcError& e) {
    throw ExportError(data_dir + "/" + records_file + ": " + pc_failure(e));
  }
  // Whole records only: 100 bytes are 3 records of 31, and the 7 bytes left over are ignored.
  const auto held = static_cast<std::int64_t>(bytes.size() / progress_record_length);
  if (held < counted)
    progress.problems.push_back(data_dir + "/" + records_file + ": holds " + std::to_string(held) + " of the " +
                                std::to_string(counted) + " records the student file counts");
  // Records beyond the student file's count are left unread. A row and its damaged flag are added
  // together, so one index serves both lists.
  for (std::int64_t n = 1; n <= std::min(held, counted); ++n) {
    ExportedRecord record =
        exported_record(progress.name, n,
                        std::string_view(bytes).substr(static_cast<std::size_t>(n - 1) * progress_record_length,
                                                       progress_record_length));
    for (auto& problem : record.problems) progress.problems.push_back(data_dir + "/" + records_file + ": " + problem);
    progress.rows.push_back(std::move(record.row));
    progress.damaged.push_back(!record.problems.empty());
  }
  return progress;
}

}  // namespace kestrave::kvdisk
