/*
 * Asks for a speed, shows a reading line by line at that pace and returns the speeds reached. The
 * typed speed becomes the delay setting of one Pacing that all the waits share, so a change of
 * pace lasts into later lines. The setting is noted after each wait and turned back into speeds at
 * the end.
 */
#include "readings/window_reading.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/field_input.hpp"
#include "shell/glyphs.hpp"
#include "shell/key_help.hpp"
#include "shell/number_form.hpp"
#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"
#include "shell/shared_texts.hpp"
#include "skills/exercise_timing.hpp"

namespace kestrave {

namespace {

// Asked until it is 100 to 4000, a refusal's reason on row 24; Esc counts
// as 0 and asks again.
double start_speed(Trainer& t) {
  // Kept outside the loop so that a refusal's note reaches the next asking.
  FieldStart start;
  for (;;) {
    prompt_position(t);
    t.screen().print("ENTER THE READING SPEED YOU WOULD LIKE TO START AT?(100-4000)");
    const double speed = text_value(field_entry(t, 2, 67, 3, start).text);
    if (speed >= 100 && speed <= 4000) return speed;
    start.note = speed_range_reason;
  }
}

void draw_window(Trainer& t) {
  const std::string rule(62, glyph::horizontal_line);
  print_at(t, 11, 9, glyph::box_top_left + rule + glyph::box_top_right);
  // The blanks fill columns 10 to 71, so a 60-character line printed from column 11 ends at 70,
  // with a blank on either side.
  print_at(t, 12, 9, glyph::box_vertical + std::string(62, ' ') + glyph::box_vertical);
  print_at(t, 13, 9, glyph::box_bottom_left + rule + glyph::box_bottom_right);
}

// Speeds of 200, 300 and 250 give an average of 250; the division needs at least one delay.
SpeedSamples samples_of(const std::vector<int>& delay_record) {
  SpeedSamples s{0, 4000, 0};
  float sum = 0;
  for (const int d : delay_record) {
    const int sample = pacing_speed(d);
    s.maximum = std::max(s.maximum, static_cast<float>(sample));
    s.minimum = std::min(s.minimum, static_cast<float>(sample));
    sum += static_cast<float>(sample);
  }
  s.average = sum / static_cast<float>(delay_record.size());
  return s;
}

}  // namespace

int start_delay_setting(double typed_speed) { return delay_for_speed(typed_speed); }

SpeedSamples window_reading(Trainer& t, const OnScreenReading& reading) {
  clear_key_help_line(t);
  clear_prompt_line(t);
  const double typed = start_speed(t);
  clear_work_rows(t, 4, 24);
  draw_window(t);
  countdown(t);
  Pacing pacing;
  pacing.delay_setting = start_delay_setting(typed);
  pacing.help_line = KeyHelp::paced_window;
  show_key_help_line(t, KeyHelp::paced_window);
  command_keys_prompt(t);
  speed_label(t);
  speed_figure(t, pacing);
  const ReadingHead& head = reading.head;
  std::vector<int> delay_record;
  for (int i = 0; i < head.lines; ++i) {
    // Nothing is cleared between lines, so each must be long enough to cover the one before.
    print_at(t, 12, 11, reading.text[static_cast<std::size_t>(i)]);
    window_line_wait(t, pacing, head.words, head.lines);
    delay_record.push_back(pacing.delay_setting);
  }
  clear_prompt_line(t);
  return samples_of(delay_record);
}

}  // namespace kestrave
