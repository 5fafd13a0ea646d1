// The report program's views on the fake machine: a student handed over
// on drive B with progress records, a keyboard the test can watch, and the
// printed lines.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/fake_machine.hpp"
#include "platform/keys.hpp"
#include "report/report_views.hpp"
#include "support/report_run.hpp"

namespace kestrave::report_testing {

// The graph's bar glyphs (CP437) and the end of a printed bar line's grid
// column.
inline constexpr std::uint8_t full_block = 219;
inline constexpr std::uint8_t shaded_block = 177;
inline const std::string grid_end = std::string(14, ' ') + "|";

// A keyboard that tells the test each key the program takes, so a test
// can mark the screen and see whether the next key redraws it.
class WatchedKeyboard : public Keyboard {
 public:
  explicit WatchedKeyboard(Keyboard& inner) : inner_(inner) {}
  std::string poll() override {
    std::string key = inner_.poll();
    if (!key.empty() && on_key) on_key(key);
    return key;
  }
  std::string poll_until(std::int64_t when_us) override {
    std::string key = inner_.poll_until(when_us);
    if (!key.empty() && on_key) on_key(key);
    return key;
  }
  void flush() override { inner_.flush(); }
  void idle() override { inner_.idle(); }
  void idle_until(std::int64_t when_us) override { inner_.idle_until(when_us); }
  std::function<void(const std::string&)> on_key;

 private:
  Keyboard& inner_;
};

class ReportMachine : public FakeMachine {
 public:
  ReportMachine() : FakeMachine(), watched_(scripted_keyboard()) { keyboard_ = &watched_; }
  explicit ReportMachine(const Options& o) : FakeMachine(o), watched_(scripted_keyboard()) { keyboard_ = &watched_; }
  WatchedKeyboard& watched() { return watched_; }

 private:
  WatchedKeyboard watched_;
};

// One record as the trainer stores it.
inline std::string record(const std::string& date, const std::string& label, const std::string& maximum,
                          const std::string& average, const std::string& minimum, const std::string& quiz,
                          const std::string& comprehension) {
  return date + label + maximum + average + minimum + quiz + comprehension;
}

// Record i of a run of test records: its number shows in the label.
inline std::string numbered_record(int i) {
  std::string number = std::to_string(i % 10000);
  return record("07-04-85", "C" + std::string(4 - number.size(), ' ') + number, " 300", " 250", " 200", " 1", "  80");
}

inline std::string numbered_records(int n) {
  std::string all;
  for (int i = 1; i <= n; ++i) all += numbered_record(i);
  return all;
}

// JO SMITH's student file with a next-record number as the file holds it.
inline std::string student_file(const std::string& name, const std::string& next_record_number) {
  std::string line = "\"" + name + "\",\"01/05/84\"";
  for (int i = 0; i < 6; ++i) line += ",\"00/00/00\"";
  line += "," + next_record_number;
  for (int i = 0; i < 17; ++i) line += ",0";
  for (int i = 0; i < 4; ++i) line += ",1";
  return line + "\r\n\x1a";
}

// The hand-off file names b:JO-; its progress records are `records` (none:
// no file), counted by the student file as `next_record_number` - 1.
inline void hand_over(FakeMachine& m, const std::optional<std::string>& records, const std::string& next,
                      const std::string& name = "JO SMITH") {
  m.put_file('B', "KVRXD", "\"DATA\"\r\n\"b:JO-\"\r\n\x1a");
  m.put_file('B', "JO-", student_file(name, next));
  if (records) m.put_file('B', "JO-.DAT", *records);
}

inline void hand_over_records(FakeMachine& m, int n) { hand_over(m, numbered_records(n), std::to_string(n + 1)); }

// Esc typed as a full printout begins, which each record looks for; the
// printing line as the program takes it is kept in `shown`.
inline void esc_while_printing(ReportMachine& m, std::string& shown) {
  m.press(keys::esc, 0);
  m.watched().on_key = [&m, &shown](const std::string& key) {
    if (key == keys::esc) shown = m.screen().text_at(2, 24, 30);
  };
}

// The exercise number that printing line showed; 0 when it showed none.
inline int exercise_at_esc(const std::string& shown) {
  const std::string printing = "PRINTING EXERCISE NUMBER: ";
  if (shown.rfind(printing, 0) != 0) return 0;
  return std::stoi(shown.substr(printing.size()));
}

// The report program with its own views.
struct ViewRun : testing::ReportRun {
  explicit ViewRun(FakeMachine& machine) : ReportRun(machine) {}

  testing::RunEnd run() { return ReportRun::run(report_views()); }
  // The printed lines of every finished job.
  std::vector<std::string> printed_lines() {
    std::vector<std::string> lines;
    const std::string all = m.captured_printer().all();
    std::size_t start = 0;
    for (std::size_t end; (end = all.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(all.substr(start, end - start));
    if (start < all.size()) lines.push_back(all.substr(start));
    return lines;
  }
};

}  // namespace kestrave::report_testing
