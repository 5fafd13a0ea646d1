#include "skills/exercise_timing.hpp"

#include <cmath>

#include "platform/keys.hpp"
#include "shell/clock_ops.hpp"
#include "shell/key_help.hpp"
#include "shell/menu_tables.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

constexpr const char* command_keys = "USE THE COMMAND KEYS SHOWN BELOW";

void show_running_clock(Trainer& t) {
  const std::string clock = read_clock(t);
  print_at(t, 22, 38, clock.substr(3, 2));
  print_at(t, 22, 46, clock.substr(6, 2));
}

// Elapsed seconds by the tick count: whole seconds of 18 ticks, plus 0.001.
float tick_seconds(Trainer& t) { return static_cast<float>(std::floor(read_ticks(t) / 18.0) + 0.001); }

void pause_stage(Trainer& t) {
  t.machine.speaker().tone(400, 1);
  const std::string kept = read_clock(t);
  show_key_help_line(t, KeyHelp::paused);
  while (key_wait(t) != keys::f5) {
  }
  t.machine.clock().set(kept);
  show_key_help_line(t, KeyHelp::timed_stage);
}

}  // namespace

void clock_line(Trainer& t) { print_line_at(t, 22, 27, "CLOCK    : 00 MIN  00 SEC"); }

void goal_time_line(Trainer& t) {
  print_line_at(t, 20, 27, "GOAL TIME: 00 MIN  00 SEC");
  clock_line(t);
}

float timed_stage(Trainer& t, double stage_minutes) {
  Speaker& speaker = t.machine.speaker();
  show_key_help_line(t, KeyHelp::timed_stage);
  clear_prompt_line(t);
  print_at(t, 22, 38, "00");
  print_at(t, 22, 46, "00");
  for (;;) {
    clear_prompt_line(t);
    print_at(t, 2, 3, command_keys);
    if (key_wait(t) == keys::f3) break;
    speaker.tone(200, 1);
  }
  speaker.tone(300, 1);
  reset_clock(t);
  for (;;) {
    t.last_key = t.machine.keyboard().poll();
    if (t.last_key == keys::f4) {
      if (t.menu_item_number == item::off_computer)
        t.elapsed_seconds = std::max(whole_seconds(read_clock(t)), 0.02f);
      else
        t.elapsed_seconds = tick_seconds(t);
      speaker.tone(500, 1);
      return t.elapsed_seconds;
    }
    if (t.last_key == keys::f5) pause_stage(t);
    if (t.last_key == keys::f3) {
      speaker.tone(300, 1);
      reset_clock(t);
    }
    const double ticks = read_ticks(t);
    show_running_clock(t);
    if (ticks / 1080.0001 > stage_minutes) {
      t.elapsed_seconds = tick_seconds(t);
      for (int i = 0; i < 100; ++i) speaker.tone(800, 0.1);
      return t.elapsed_seconds;
    }
  }
}

int delay_for_speed(double words_per_minute) {
  const float setting = static_cast<float>(4000.0 - words_per_minute) * 0.0200004f;
  return static_cast<int>(std::floor(setting));
}

int pacing_speed(int delay_setting) { return 4000 - 50 * delay_setting; }

void speed_figure(Trainer& t) { print_at(t, 23, 33, number_form(pacing_speed(t.delay_setting))); }

void pacing_keys(Trainer& t, const std::string& key) {
  if (key == keys::f4 && t.delay_setting < 79) {
    ++t.delay_setting;
    speed_figure(t);
  } else if (key == keys::f3 && t.delay_setting >= 1) {
    --t.delay_setting;
    speed_figure(t);
  } else if (key == keys::f5) {
    show_key_help_line(t, KeyHelp::paused);
    while (t.machine.keyboard().poll() != keys::f5) {
    }
    show_paced_key_help(t, t.menu_item_number);
    t.pacing_key = keys::f5;
  }
}

void window_line_wait(Trainer& t, double words, double lines) {
  TimeSource& time = t.machine.time();
  const double words_per_line = lines > 0 ? words / lines : 0;
  // The share of the line's time that has passed, at the speeds in force.
  double shown = 0;
  std::int64_t last_us = time.now_us();
  for (;;) {
    const std::string key = t.machine.keyboard().poll();
    if (!key.empty()) {
      t.pacing_key = key;
      pacing_keys(t, key);
    }
    const std::int64_t now_us = time.now_us();
    const double line_us = words_per_line * 60.0 / pacing_speed(t.delay_setting) * 1e6;
    if (line_us <= 0) return;
    shown += static_cast<double>(now_us - last_us) / line_us;
    last_us = now_us;
    if (shown >= 1) return;
  }
}

}  // namespace kestrave
