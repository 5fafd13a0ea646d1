// A readings disk in drive A for the reading scenarios: its marker, and
// reading and quiz files made to measure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/fake/fake_machine.hpp"
#include "support/trainer_run.hpp"

namespace kestrave::testing {

inline void put_readings_marker(FakeMachine& m) { m.put_file('A', "kvrx2", record_file("\"READING\"\r\n")); }

// Ten questions whose right answer is 1 (or the given last item for each).
inline std::string quiz_file(const std::string& answer = "1") {
  std::string text;
  for (int q = 1; q <= 10; ++q) {
    text += "QUESTION " + std::to_string(q) + "\r\nITS SECOND LINE\r\n";
    for (int a = 1; a <= 5; ++a) text += "ANSWER " + std::to_string(a) + "\r\n";
    text += answer + "\r\n";
  }
  return record_file(text);
}

// An on-screen reading: L and W, then the lines.
inline std::string reading_file(int words, const std::vector<std::string>& lines) {
  std::string text = std::to_string(lines.size()) + "," + std::to_string(words) + "\r\n";
  for (const std::string& line : lines) text += "\"" + line + "\"\r\n";
  return record_file(text);
}

// JO SMITH's student file on drive B, opened through Open Data File after
// the date prompt took 7/4/85 (so today's date reads 07/04/85).
inline void open_jo_smith_on_the_typed_date(FakeMachine& m) {
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"-+0000+-\"\r\n"));
  m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
  answer_date_prompt(m);
  choose(m, 1, 1);
  m.press("Y").enter().type("JO SMITH").enter();
  m.enter();  // THE FILE IS OPEN
}

// Answers the ten questions of quiz_file(): right ones with 1, the others
// with 2, each verdict acknowledged by Enter (the last one by closing_key).
inline void answer_quiz(FakeMachine& m, int right, const std::string& closing_key = "\r",
                        std::int64_t first_delay_us = FakeMachine::default_key_delay_us) {
  for (int q = 1; q <= 10; ++q) {
    m.press(q <= right ? "1" : "2", q == 1 ? first_delay_us : FakeMachine::default_key_delay_us);
    m.press(q == 10 ? closing_key : "\r");
  }
}

}  // namespace kestrave::testing
