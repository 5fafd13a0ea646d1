// The progress export of kvdisk over a progress-record file of any bytes,
// beside a student file that counts the records the first byte says. Each
// exported row is one CSV line and one JSON line: no line end, control
// character or unescaped quote of the file gets into either; the chart's
// layout and the summary of the same records work out.
#include <cmath>

#include "fuzz_support.hpp"
#include "kvdisk/progress_chart.hpp"
#include "kvdisk/progress_export.hpp"
#include "kvdisk/progress_summary.hpp"

namespace {

bool one_clean_line(const std::string& line) {
  if (line.empty() || line.back() != '\n') return false;
  for (std::size_t i = 0; i + 1 < line.size(); ++i)
    if (static_cast<unsigned char>(line[i]) < 0x20 || line[i] == 0x7f) return false;
  return true;
}

// The quotes of a JSON line pair up, none of them escaped from the file.
bool quotes_pair_up(const std::string& line) {
  bool in_string = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && in_string) {
      ++i;
    } else if (line[i] == '"') {
      in_string = !in_string;
    }
  }
  return !in_string;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const unsigned counted = fuzz::take_byte(input);
  FakeMachine& m = fuzz::machine();
  m.put_file(
      'B', "JO-",
      "\"JO SMITH\",\"01/05/84\",\"00/00/00\",\"00/00/00\",\"00/00/00\",\"00/00/00\",\"00/00/00\",\"00/00/00\"," +
          std::to_string(counted + 1) + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1\r\n\x1a");
  m.put_file('B', "JO-.DAT", std::string(input));
  kvdisk::StudentProgress progress;
  try {
    progress = kvdisk::read_student_progress(m.drive_dir('B'), "JO SMITH");
  } catch (const kvdisk::ExportError&) {
    fuzz::expect(false, "a good student file exports");
  }
  fuzz::expect(progress.rows.size() <= counted, "no more rows than records counted");
  for (const kvdisk::ExportRow& row : progress.rows) {
    const std::string csv = kvdisk::csv_line(row);
    const std::string json = kvdisk::json_line(row);
    fuzz::expect(one_clean_line(csv) && one_clean_line(json), "a row is one line of printable characters");
    fuzz::expect(quotes_pair_up(json), "a JSON line's strings are closed");
  }
  // The chart and the summary take what the export gives.
  const kvdisk::StudentResults results = kvdisk::stored_results(progress);
  fuzz::expect(results.results.size() <= progress.rows.size(), "no more results than rows");
  const kvdisk::ChartLayout layout = kvdisk::lay_out_chart(results);
  for (const auto& series : layout.series)
    for (const auto& point : series.points)
      fuzz::expect(std::isfinite(point.x) && std::isfinite(point.y), "every point has a place");
  kvdisk::summary_json(kvdisk::summarise(results));
  return 0;
}
