// The progress-record file as the data disk may hold it: any bytes, any
// length, beside a student file that counts any number of records. The
// drives read every record number as its 31 bytes, blanks past the end (any
// number the input chooses, however large, reads so too). The report
// program's table and graph page through what the file holds whole, its
// records read as the bytes at their offsets, with finite field values, and
// every bar of the graph stays within its 16 rows.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "fuzz_support.hpp"
#include "platform/keys.hpp"
#include "platform/pc_error.hpp"
#include "report/graph_bars.hpp"
#include "report/page_keys.hpp"
#include "report/progress_graph.hpp"
#include "report/progress_records.hpp"
#include "report/progress_table.hpp"
#include "student/progress_record.hpp"

namespace {

using kestrave::progress_record_length;

// The record of number n as the file's bytes give it.
std::string expected_record(const std::string& file, std::uint64_t n) {
  std::string record(progress_record_length, ' ');
  if (n < 1 || n - 1 >= file.size() / progress_record_length + 1) return record;
  const std::uint64_t offset = (n - 1) * progress_record_length;
  if (offset < file.size())
    record.replace(0, std::min(progress_record_length, file.size() - offset), file, offset, progress_record_length);
  return record;
}

// The drives' record reads.
void read_by_record_number(kestrave::FakeMachine& m, const std::string& file, std::int64_t chosen) {
  using namespace kestrave;
  const auto records = static_cast<std::int64_t>(file.size() / progress_record_length);
  for (std::int64_t n = 1; n <= records + 1; ++n) {
    fuzz::expect(m.drives().read_record("b:JO-.dat", progress_record_length, n) ==
                     expected_record(file, static_cast<std::uint64_t>(n)),
                 "a record reads as its 31 bytes, blank past the end");
  }
  try {
    const std::string record = m.drives().read_record("b:JO-.dat", progress_record_length, chosen);
    fuzz::expect(chosen >= 1, "a record number below 1 is refused");
    fuzz::expect(record == expected_record(file, static_cast<std::uint64_t>(chosen)),
                 "any record number reads its record or blanks");
  } catch (const PcError&) {
    fuzz::expect(chosen < 1, "only a record number below 1 is refused");
  }
}

// A view of the report program with a script of keys; the keys it did not
// take are dropped, so none is left for the next input.
template <typename View>
void run_view(kestrave::FakeMachine& m, kestrave::Reporter& r, View view) {
  using namespace kestrave;
  try {
    view(r);
  } catch (const PcError&) {
  } catch (const ScriptEnded&) {
  }
  while (!m.scripted_keyboard().script_done()) m.scripted_keyboard().poll();
}

// The report program's reads: the table and the graph (default range, in
// colour) paged forward twice and back once, then the records one by one.
void read_as_the_report_program(kestrave::FakeMachine& m, const std::string& file, float next_record_number) {
  using namespace kestrave;
  ScriptedKeyboard& keyboard = m.scripted_keyboard();
  keyboard.idle_limit_us = 1'000'000;
  Reporter r(m);
  r.data_drive_letter = "B ";
  r.student_file_name = "b:JO-";
  r.student.next_record_number = next_record_number;
  // Enter for "ONLY n OF THE m RECORDS" when the file holds fewer.
  m.enter().press("6").press("6").press("4").press(keys::esc);
  run_view(m, r, progress_table);
  m.enter().enter().press("C").press("6").press("6").press("4").press(keys::esc);
  run_view(m, r, progress_graph);
  m.enter();
  std::int64_t shown = 0;
  try {
    shown = records_to_show(r);
  } catch (const ScriptEnded&) {
  }
  while (!keyboard.script_done()) keyboard.poll();
  fuzz::expect(shown >= 0 && static_cast<std::size_t>(shown) <= file.size() / progress_record_length,
               "the report shows only records the file holds whole");
  const ProgressRecords records(r, shown);
  const double range_high = graph_default(records);
  for (std::int64_t page = 0; page <= last_page(shown, graph_exercises_per_page); ++page) {
    for (const int height : page_heights(records, page, range_high))
      fuzz::expect(height >= 0 && height <= tallest_bar, "a bar stays within its 16 rows");
  }
  for (std::int64_t i = 1; i <= shown; ++i) {
    const std::string record = records.record(i);
    fuzz::expect(record == expected_record(file, static_cast<std::uint64_t>(i)), "a record is its 31 bytes");
    fuzz::expect(std::isfinite(record_average(record)) && std::isfinite(record_comprehension(record)),
                 "the graph's values are finite");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  // The first 8 bytes: a record number for the drives, and as a double the
  // student file's next-record number; the rest: the progress-record file.
  std::int64_t chosen = 0;
  double next_record_number = 0;
  const std::size_t head = std::min(sizeof chosen, size);
  if (head > 0) {
    std::memcpy(&chosen, data, head);
    std::memcpy(&next_record_number, data, head);
  }
  const std::string file = fuzz::bytes_of(data + head, size - head);
  FakeMachine& m = fuzz::machine();
  m.put_file('B', "JO-.DAT", file);
  read_by_record_number(m, file, chosen);
  // The student file holds single-precision numbers (finite: the reader
  // keeps them in the single range, or NaN a finite reader never gives).
  constexpr double largest = std::numeric_limits<float>::max();
  if (std::isnan(next_record_number)) next_record_number = 0;
  read_as_the_report_program(m, file, static_cast<float>(std::clamp(next_record_number, -largest, largest)));
  return 0;
}
