// Runs the trainer on the fake machine until its key script has run out
// (or it leaves), so a test can look at the screen, the drives and the run
// state it left.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/trainer_parts.hpp"
#include "shell/main_loop.hpp"
#include "shell/run_state.hpp"
#include "student/student_file.hpp"
#include "support/program_run.hpp"

namespace kestrave::testing {

struct TrainerRun : ProgramRun {
  explicit TrainerRun(FakeMachine& machine) : ProgramRun(machine), t(machine) {}

  RunEnd run(const TrainerParts& parts = trainer_parts()) {
    return run_program([&] { run_trainer(t, parts); });
  }

  Trainer t;
};

// Tones played at a frequency (within a hundredth of a hertz).
inline int tones_at(const FakeMachine& m, double freq_hz) {
  int n = 0;
  for (const auto& p : const_cast<FakeMachine&>(m).sound().played)
    if (p.tone.freq_hz > freq_hz - 0.01 && p.tone.freq_hz < freq_hz + 0.01) ++n;
  return n;
}

// The keys that take a fresh start-up (no student) past the date prompt.
inline void answer_date_prompt(FakeMachine& m) { m.type("7/4/85").enter(); }

// A record-form file as the programs write it.
// The student file JO SMITH's tests keep on drive B, as stored.
inline StudentRecord stored_student(FakeMachine& m) { return read_student_items(m.drives(), "b:JO-"); }

inline std::string record_file(const std::string& lines) { return lines + "\x1a"; }

// The student file of a freshly initialised student.
inline std::string fresh_student_file(const std::string& name, const std::string& date) {
  std::string line = "\"" + name + "\",\"" + date + "\"";
  for (int i = 0; i < 6; ++i) line += ",\"00/00/00\"";
  line += ",1";
  for (int i = 0; i < 17; ++i) line += ",0";
  for (int i = 0; i < 4; ++i) line += ",1";
  return record_file(line + "\r\n");
}

// A data disk in drive B whose hand-off file names JO SMITH's student file,
// and the key that acknowledges "THE FILE IS OPEN".
inline void hand_over_jo_smith(FakeMachine& m) {
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"b:JO-\"\r\n"));
  m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
  m.enter();
}

// From now on, the text at (row, column, width) each time the program
// takes one of the keys, added to shown.
inline void keep_shown_as_taken(FakeMachine& m, std::vector<std::string>& shown, std::vector<std::string> keys, int row,
                                int column, int width) {
  m.scripted_keyboard().on_take = [&m, &shown, keys = std::move(keys), row, column, width](const std::string& key) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) shown.push_back(m.screen().text_at(row, column, width));
  };
}

// JO SMITH as handed over: no progress record stored, the student file as
// it was, and the run state as the file.
inline void expect_jo_smith_as_handed_over(FakeMachine& m, const Trainer& t) {
  EXPECT_FALSE(m.file('B', "JO-.DAT"));
  EXPECT_EQ(m.file('B', "JO-"), fresh_student_file("JO SMITH", "01/05/84"));
  EXPECT_EQ(t.student, read_student_items(m.drives(), "b:JO-"));
}

// Keys that choose entry (1 up) of menu (1-5) from the menu bar, where the
// bar's highlight stands on from_menu.
inline void choose(FakeMachine& m, int menu, int entry, int from_menu = 1) {
  for (int i = from_menu; i < menu; ++i) m.press(std::string("\0M", 2));
  for (int i = from_menu; i > menu; --i) m.press(std::string("\0K", 2));
  m.enter();
  for (int i = 1; i < entry; ++i) m.press(std::string("\0P", 2));
  m.enter();
}

// The dispatch table of the trainer with some handlers replaced.
inline TrainerParts parts_with(const DispatchTable& table) {
  TrainerParts parts = trainer_parts();
  parts.main_loop = [table](Trainer& t) { main_loop(t, table); };
  return parts;
}

}  // namespace kestrave::testing
