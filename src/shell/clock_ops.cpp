/*
 * Wraps the machine's exercise clock for the programs; wait_seconds builds on the reset and the
 * text read.
 */
#include "shell/clock_ops.hpp"

#include "shell/number_form.hpp"

namespace kestrave {

void reset_clock(Session& s) { s.machine.clock().reset(); }

std::string read_clock(Session& s) { return s.machine.clock().text(); }

float read_ticks(Session& s) { return static_cast<float>(s.machine.clock().ticks()); }

float whole_seconds(std::string_view t) {
  // A text under 8 characters counts as 0; "01:02:03" gives 3600 + 120 + 3 = 3723.
  if (t.size() < 8) return 0;
  const double seconds =
      text_value(t.substr(0, 2)) * 3600 + text_value(t.substr(3, 2)) * 60 + text_value(t.substr(6, 2));
  return static_cast<float>(seconds);
}

void wait_seconds(Session& s, int n) {
  // The wait compares only the seconds digits, so they must start afresh here.
  reset_clock(s);
  ExerciseClock& clock = s.machine.clock();
  while (text_value(read_clock(s).substr(6, 2)) < n) s.machine.keyboard().idle_until(clock.next_change_us());
}

}  // namespace kestrave
