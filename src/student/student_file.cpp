/*
 * Moves a student between the data disk and the run state. Reading goes from the name check
 * through the item reader into a local record, and only a complete record reaches the run state,
 * followed by the open message and a key. Writing turns a record back into items in the same
 * order, the texts before the numbers, since the items are told apart by position alone. The
 * hand-off file carries a student file's name into the start-up, which replaces it with the
 * no-file value.
 */
#include "student/student_file.hpp"

#include <cstddef>
#include <string>

#include "platform/dos_name.hpp"
#include "platform/pc_error.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/item_file.hpp"
#include "shell/screen_ops.hpp"
#include "student/data_disk_names.hpp"

namespace kestrave {

namespace {

constexpr std::size_t max_name_chars = 31;
constexpr std::size_t max_date_chars = 8;

// A text as the student file may hold it, made fit for the screens and for
// being written back: no double quote (the record form cannot write one)
// and no more characters than its field has.
std::string fitted_text(std::string text, std::size_t max_chars) {
  std::erase(text, '"');
  // Quotes are gone before the length is measured, so 33 characters of which two are quotes keep
  // all the other 31.
  if (text.size() > max_chars) text.resize(max_chars);
  return text;
}

}  // namespace

StudentRecord read_student_items(Drives& drives, const std::string& name) {
  ItemReader reader = ItemReader::from_file(drives, data_disk_file(name));
  StudentRecord record;
  for (auto item : student_text_items)
    record.*item = fitted_text(reader.text(), item == &StudentRecord::name ? max_name_chars : max_date_chars);
  for (auto item : student_number_items) record.*item = reader.single();
  return record;
}

void write_student_items(Drives& drives, const std::string& name, const StudentRecord& record) {
  std::vector<Item> items;
  for (auto item : student_text_items) items.emplace_back(record.*item);
  for (auto item : student_number_items) items.emplace_back(static_cast<double>(record.*item));
  TextFileWriter out(drives, data_disk_file(name));
  out.write_line(items);
  out.close();
}

std::optional<std::string> held_student_name(Drives& drives, const std::string& name) {
  if (!drives.exists(data_disk_file(name))) return std::nullopt;
  try {
    ItemReader reader = ItemReader::from_file(drives, data_disk_file(name));
    return fitted_text(reader.text(), max_name_chars);
  } catch (const PcError&) {
    return std::nullopt;  // a damaged file: its owner cannot be named
  }
}

void check_student_file_name(bool two_drives, const std::string& name) {
  const auto dos = parse_dos_name(name);
  const char data_drive = two_drives ? 'B' : 'A';
  // With two drives a name on A is refused, with one drive a name on B; an extension is refused on
  // either.
  if (!dos || dos->drive != data_drive || !dos->extension.empty())
    raise_pc_error(err::bad_file_number, Location::student_file_name, "not a student file name: " + name);
}

void read_student_file(Trainer& t, const std::string& name) {
  clear_key_help_line(t);
  check_student_file_name(t.two_drives(), name);
  // The read is an argument, so it finishes or throws before the run state's student is touched.
  take_student_file(t, name, read_student_items(t.machine.drives(), name));
}

void take_student_file(Trainer& t, const std::string& name, const StudentRecord& record) {
  clear_key_help_line(t);
  t.student = record;
  t.student_file_name = name;
  // The prompt line is cleared first, so no end of an earlier prompt stays.
  prompt_position(t);
  t.screen().print("THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.");
  key_wait(t);
  // Set after the key, as store_student does nothing until this flag is 1.
  t.file_open_flag = 1;
  clear_prompt_line(t);
}

void take_over_handed_student(Trainer& t) {
  read_handoff_file(t);
  const std::string no_file = no_file_value;
  // Rewritten before the student file is read, so a failed read still leaves the no-file value on
  // the disk.
  write_handoff_file(t.machine.drives(), t.drive_prefix(), t.first_handoff_item, &no_file);
  read_student_file(t, t.student_file_name);
}

void write_handoff_file(Drives& drives, const std::string& drive_prefix, const std::string& first,
                        const std::string* second) {
  TextFileWriter out(drives, data_disk_file(handoff_file_name(drive_prefix)));
  out.write_line({first});
  // A null second item leaves a file of one line.
  if (second) out.write_line({*second});
  out.close();
}

}  // namespace kestrave
