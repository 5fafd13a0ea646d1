#include "readings/full_page_reading.hpp"

#include <algorithm>
#include <string>

#include "platform/keys.hpp"
#include "platform/speaker.hpp"
#include "readings/word_count.hpp"
#include "shell/end_question.hpp"
#include "shell/key_help.hpp"
#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

int page_count(int lines) { return (lines + page_lines - 1) / page_lines; }

// The lines of page p: rows 5 to 19 from column 10, by direct write.
void draw_page(Trainer& t, const OnScreenReading& reading, int page) {
  const auto attribute = static_cast<std::uint8_t>(t.normal_colour);
  for (int k = 1; k <= page_lines; ++k) {
    const int line = page_lines * (page - 1) + k;
    if (line > reading.head.lines) break;
    direct_video_write(t, reading.text[static_cast<std::size_t>(line - 1)], 4 + k, 10, attribute);
  }
}

void show_page_keys(Trainer& t) {
  f3_prompt(t);
  show_key_help_line(t, KeyHelp::full_page);
}

// F5 until F5 again; the paused time is not the page's.
void pause_page(Trainer& t) {
  do {
    show_key_help_line(t, KeyHelp::paused);
    command_keys_prompt(t);
  } while (key_wait(t) != keys::f5);
  show_page_keys(t);
}

// No page can be read in half a second: an F3 sooner than that after the
// page was drawn is the key bouncing, or a second press meant for the page
// before, and is not taken.
constexpr std::int64_t least_page_us = 500'000;

// The time the page stayed until F3, pauses left out.
std::int64_t time_page(Trainer& t) {
  ExerciseClock& clock = t.machine.clock();
  std::int64_t shown_us = 0;
  clock.reset();
  for (;;) {
    const std::string key = t.machine.keyboard().poll_until(no_deadline_us);
    if (key == keys::f3 && shown_us + clock.elapsed_us() >= least_page_us) return shown_us + clock.elapsed_us();
    if (key == keys::f5 || key == keys::esc) {
      shown_us += clock.elapsed_us();
      if (key == keys::f5) pause_page(t);
      else end_exercise_question(t);
      clock.reset();
    }
  }
}

}  // namespace

int page_words(const OnScreenReading& reading, int page) {
  int words = 0;
  for (int k = 1; k <= page_lines; ++k) {
    const int line = page_lines * (page - 1) + k;
    if (line > reading.head.lines) break;
    words += static_cast<int>(count_words(reading.text[static_cast<std::size_t>(line - 1)]));
  }
  return words;
}

float page_speed(int words, std::int64_t shown_us) {
  const double seconds = std::max(static_cast<double>(shown_us) / 1e6, 1 / ticks_per_second);
  return static_cast<float>(words * 60.0 / seconds);
}

SpeedSamples page_samples(const std::vector<float>& samples) {
  if (samples.empty()) return {};
  SpeedSamples s{samples.front(), samples.front(), 0};
  float sum = 0;
  for (const float sample : samples) {
    s.maximum = std::max(s.maximum, sample);
    s.minimum = std::min(s.minimum, sample);
    sum += sample;
  }
  s.average = sum / static_cast<float>(samples.size());
  return s;
}

SpeedSamples full_page_reading(Trainer& t, const OnScreenReading& reading) {
  clear_work_rows(t, 5, 24);
  countdown(t);
  const int pages = page_count(reading.head.lines);
  show_page_keys(t);
  std::vector<float> samples;
  for (int p = 1; p <= pages; ++p) {
    if (p > 1) clear_work_rows(t, 5, 21);
    draw_page(t, reading, p);
    keyboard_flush(t);
    samples.push_back(page_speed(page_words(reading, p), time_page(t)));
  }
  clear_prompt_line(t);
  return page_samples(samples);
}

}  // namespace kestrave
