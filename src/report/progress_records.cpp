/*
 * Loads the student's progress file and cuts it into fixed-length records. The count from
 * records_to_show limits what a view shows; ProgressRecords takes a count and loads the whole file
 * or one run of records into a single string. Single records are cut from that string, and the
 * graph's numbers are read out of such a record.
 */
#include "report/progress_records.hpp"

#include <algorithm>
#include <cmath>

#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"
#include "student/data_disk_names.hpp"
#include "student/progress_record.hpp"

namespace kestrave {

namespace {

std::string read_progress_file(Reporter& r) {
  return r.machine.drives().read_file(data_disk_file(progress_file_name(r.student_file_name)));
}

void say_records_missing(Reporter& r, std::int64_t held) {
  const double counted = std::round(static_cast<double>(r.student.next_record_number)) - 1;
  prompt_position(r);
  r.screen().print("ONLY" + number_text(static_cast<double>(held)) + " OF THE" + number_text(counted) +
                   " RECORDS ARE ON THE DISK. PRESS THE ENTER KEY.");
  key_wait(r);
  clear_prompt_line(r);
}

}  // namespace

std::int64_t records_to_show(Reporter& r) {
  const std::int64_t counted = counted_records(r.student.next_record_number);
  if (counted == 0) return 0;
  // Whole division drops a last record cut short: 95 bytes at 31 a record hold 3.
  const auto held = static_cast<std::int64_t>(read_progress_file(r).size() / progress_record_length);
  if (held >= counted) return counted;
  say_records_missing(r, held);
  return held;
}

ProgressRecords::ProgressRecords(Reporter& r, std::int64_t count) : count_(count) {
  if (count_ > 0) bytes_ = read_progress_file(r);
}

ProgressRecords::ProgressRecords(Reporter& r, std::int64_t count, std::int64_t first, std::int64_t last)
    : count_(count), first_(std::max<std::int64_t>(first, 1)) {
  // Of 20 counted records, a page asking for 16 to 30 reads 16 to 20.
  const std::int64_t end = std::min(last, count_);
  if (first_ > end) return;
  Drives& drives = r.machine.drives();
  const std::string name = data_disk_file(progress_file_name(r.student_file_name));
  // A file that is not there fails as a whole read of it fails.
  if (!drives.exists(name)) {
    bytes_ = drives.read_file(name).substr(0, 0);
    return;
  }
  for (std::int64_t i = first_; i <= end; ++i) bytes_ += drives.read_record(name, progress_record_length, i);
}

std::string ProgressRecords::record(std::int64_t i) const {
  std::string text(progress_record_length, ' ');
  // Must come before the offset, where a negative difference would wrap to a huge unsigned number.
  if (i < first_) return text;
  const auto offset = static_cast<std::size_t>(i - first_) * progress_record_length;
  if (offset < bytes_.size()) {
    // With 70 bytes loaded from record 1 on, record 3 gets the 8 characters left and keeps 23
    // blanks.
    const std::size_t have = std::min(progress_record_length, bytes_.size() - offset);
    text.replace(0, have, bytes_, offset, have);
  }
  return text;
}

// Taking a field that starts past the text's end throws, so pass the full-length text that record
// returns.
double record_average(std::string_view record) { return text_value(record_field(record, 18, 4)); }
double record_comprehension(std::string_view record) { return text_value(record_field(record, 28, 4)); }

}  // namespace kestrave
