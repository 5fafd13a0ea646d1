// The student's progress records as the report program reads them. The
// student file says how many there are; the progress-record file is
// untrusted, so a view shows no more records than the file holds whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "report/report_state.hpp"
#include "student/progress_record.hpp"

namespace kestrave {

// The records a view shows, worked out once per view: the counted ones,
// held to the whole records the file holds. When the file holds fewer, the
// prompt line says so and waits for a key. With no records counted the
// file is not read (a new student has none); with some counted, a missing
// file is the error of a missing file.
std::int64_t records_to_show(Reporter& r);

// The file as one page, graph or printout reads it: opened, read whole
// and closed at once; or, for one screen page, only the records the page
// shows, so a page costs the same however many records the disk holds.
class ProgressRecords {
 public:
  // Reads nothing when count is 0.
  ProgressRecords(Reporter& r, std::int64_t count);
  // Only records first to last (of those counted); the others read as blanks.
  ProgressRecords(Reporter& r, std::int64_t count, std::int64_t first, std::int64_t last);

  std::int64_t count() const { return count_; }
  // Record i (from 1) as 31 characters; blanks where the file ends.
  std::string record(std::int64_t i) const;

 private:
  std::int64_t count_;
  std::int64_t first_ = 1;  // the record bytes_ begins with
  std::string bytes_;
};

// Fields of a record by their positions (from 1) and widths.
inline std::string_view record_field(std::string_view record, std::size_t position, std::size_t width) {
  return record.substr(position - 1, width);
}
// The values a graph reads: the average speed (18-21) and the
// comprehension (28-31); a field that holds no number is 0.
double record_average(std::string_view record);
double record_comprehension(std::string_view record);

}  // namespace kestrave
