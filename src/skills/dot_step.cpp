#include "skills/dot_step.hpp"

namespace kestrave {

namespace {

// How far the run may fall behind its schedule (a stalled terminal) before
// the schedule starts again from the present, rather than racing the dot
// over the cells it missed.
constexpr std::int64_t max_lag_us = 4 * poll_period_us;

}  // namespace

std::int64_t dot_dwell_us(int delay_setting) {
  // 60 / (6 x speed) seconds.
  return 10'000'000 / pacing_speed(delay_setting);
}

DotSchedule start_dot_schedule(Session& s) { return {s.machine.time().now_us()}; }

void dot_step(Session& s, Pacing& pacing, DotSchedule& schedule) {
  TimeSource& time = s.machine.time();
  if (time.now_us() - schedule.cell_end_us > max_lag_us) schedule.cell_end_us = time.now_us();
  schedule.cell_end_us += dot_dwell_us(pacing.delay_setting);
  // The keyboard is read at least once, so the dot is shown even on a step
  // that starts behind its schedule.
  do {
    const std::string key = s.machine.keyboard().poll_until(schedule.cell_end_us);
    if (key.empty()) continue;
    pacing.key = key;
    const std::int64_t before_us = time.now_us();
    pacing_keys(s, pacing, key);
    // A pause (F5 until F5) or the end question (Esc) holds the dot: the
    // rest of its dwell follows.
    schedule.cell_end_us += time.now_us() - before_us;
  } while (time.now_us() < schedule.cell_end_us);
}

}  // namespace kestrave
