#include "skills/exercise_timing.hpp"

#include <algorithm>
#include <cmath>

#include "platform/keys.hpp"
#include "shell/clock_ops.hpp"
#include "shell/end_question.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"
#include "shell/shared_texts.hpp"

namespace kestrave {

namespace {

// How late a window line may start after the one before ended and still
// follow on from its end; later (a pause, a stalled terminal) it starts
// afresh rather than rushing the lines it missed.
constexpr std::int64_t max_line_lag_us = 4 * poll_period_us;

// Writes the clock's minutes and seconds into the clock line, each only
// when it differs from what the line shows.
void show_running_clock(Session& s, std::string& shown) {
  const std::string clock = read_clock(s);
  if (clock.compare(3, 2, shown, 3, 2) != 0) print_at(s, 22, 38, clock.substr(3, 2));
  if (clock.compare(6, 2, shown, 6, 2) != 0) print_at(s, 22, 46, clock.substr(6, 2));
  shown = clock;
}

// A stage lasts its length on the clock, and a stage that runs out counts
// that length: the time it took is the time its speed is worked out over.
std::int64_t stage_length_us(double stage_minutes) { return std::llround(std::max(stage_minutes, 0.0) * 60e6); }
float stage_seconds(double stage_minutes) { return static_cast<float>(stage_minutes * 60 + 0.001); }

// A drill stage stopped by F4 counts the seconds its clock shows (the
// clock text rounds to the nearest second), plus 0.001: the stored speed
// is worked out over the time the student saw.
float shown_seconds(Session& s) {
  return static_cast<float>(static_cast<double>(whole_seconds(read_clock(s))) + 0.001);
}

float stopped_seconds(Session& s, StageStop stop) {
  if (stop == StageStop::by_clock_seconds) return std::max(whole_seconds(read_clock(s)), 0.02f);
  return shown_seconds(s);
}

void pause_stage(Session& s) {
  s.machine.speaker().tone(400, 1);
  const std::string kept = read_clock(s);
  show_key_help_line(s, KeyHelp::paused);
  while (key_wait(s) != keys::f5) {
  }
  s.machine.clock().set(kept);
  show_key_help_line(s, KeyHelp::timed_stage);
}

}  // namespace

void clock_line(Session& s) { print_line_at(s, 22, 27, "CLOCK    : 00 MIN  00 SEC"); }

void goal_time_line(Session& s) {
  print_line_at(s, 20, 27, "GOAL TIME: 00 MIN  00 SEC");
  clock_line(s);
}

float timed_stage(Session& s, double stage_minutes, StageStop stop) {
  Speaker& speaker = s.machine.speaker();
  show_key_help_line(s, KeyHelp::timed_stage);
  clear_prompt_line(s);
  print_at(s, 22, 38, "00");
  print_at(s, 22, 46, "00");
  for (;;) {
    clear_prompt_line(s);
    print_at(s, 2, 3, command_keys_text);
    const std::string key = key_wait(s);
    if (key == keys::f3) break;
    if (key == keys::esc) {
      end_exercise_question(s);
      continue;
    }
    speaker.tone(200, 1);
  }
  speaker.tone(300, 1);
  reset_clock(s);
  ExerciseClock& clock = s.machine.clock();
  const std::int64_t length_us = stage_length_us(stage_minutes);
  TimeSource& time = s.machine.time();
  std::string shown = "00:00:00";
  for (;;) {
    // Nothing changes on the screen before the clock text does, or before
    // the stage runs out: the wait sleeps until then or a key.
    const std::int64_t end_us = time.now_us() + std::max<std::int64_t>(length_us - clock.elapsed_us(), 0);
    const std::string key = s.machine.keyboard().poll_until(std::min(clock.next_change_us(), end_us));
    if (key == keys::f4) {
      show_running_clock(s, shown);
      const float seconds = stopped_seconds(s, stop);
      speaker.tone(500, 1);
      return seconds;
    }
    if (key == keys::f5) pause_stage(s);
    if (key == keys::esc) end_exercise_question(s);
    if (key == keys::f3) {
      speaker.tone(300, 1);
      reset_clock(s);
    }
    show_running_clock(s, shown);
    if (clock.elapsed_us() >= length_us) {
      for (int i = 0; i < 100; ++i) speaker.tone(800, 0.1);
      return stage_seconds(stage_minutes);
    }
  }
}

int delay_for_speed(double words_per_minute) {
  const float rounded = 50 * std::floor(static_cast<float>(words_per_minute + 25) / 50);
  return static_cast<int>(std::floor((4000 - rounded) * 0.0200004f));
}

int pacing_speed(int delay_setting) { return 4000 - 50 * delay_setting; }

void speed_figure(Session& s, const Pacing& pacing) {
  print_at(s, 23, 33, number_form(pacing_speed(pacing.delay_setting)));
}

void pacing_keys(Session& s, Pacing& pacing, const std::string& key) {
  // F3 faster, F4 slower, within the scale; the figure shows each change.
  const struct {
    const std::string& key;
    int step;
  } steps[] = {{keys::f3, -1}, {keys::f4, +1}};
  for (const auto& step : steps) {
    const int setting = pacing.delay_setting + step.step;
    if (key != step.key || setting < 0 || setting > 79) continue;
    pacing.delay_setting = setting;
    speed_figure(s, pacing);
    return;
  }
  if (key == keys::esc) {
    // The question holds the exercise; after N it goes on as if no key came.
    end_exercise_question(s);
    pacing.key.clear();
    return;
  }
  if (key == keys::f5) {
    show_key_help_line(s, KeyHelp::paused);
    while (s.machine.keyboard().poll_until(no_deadline_us) != keys::f5) {
    }
    show_key_help_line(s, pacing.help_line);
    pacing.key = keys::f5;
  }
}

void window_line_wait(Session& s, Pacing& pacing, double words, double lines) {
  TimeSource& time = s.machine.time();
  Keyboard& keyboard = s.machine.keyboard();
  const double words_per_line = lines > 0 ? words / lines : 0;
  // The line starts where the one before ended, so whatever a wait
  // overslept is taken off this line and the reading keeps its time; after
  // a pause or a stall the line starts now.
  std::int64_t from_us = time.now_us();
  if (from_us - pacing.line_end_us <= max_line_lag_us) from_us = pacing.line_end_us;
  // The share of the line shown before from_us, at the speeds then in force.
  double shown = 0;
  for (;;) {
    const double line_us = words_per_line * 60e6 / pacing_speed(pacing.delay_setting);
    const std::int64_t end_us = from_us + std::llround(std::max(1 - shown, 0.0) * line_us);
    const std::string key = keyboard.poll_until(end_us);
    const std::int64_t now_us = time.now_us();
    if (key.empty()) {
      if (now_us < end_us) continue;
      pacing.line_end_us = end_us;
      return;
    }
    if (line_us > 0) shown += static_cast<double>(now_us - from_us) / line_us;
    from_us = now_us;
    pacing.key = key;
    pacing_keys(s, pacing, key);
    // The end question holds the line: it goes on from where it stood.
    if (key == keys::esc) from_us = time.now_us();
  }
}

}  // namespace kestrave
