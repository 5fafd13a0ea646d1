/*
 * Passes tones and parsed tunes through enqueue to the sink while adding up when the queue will
 * end, the time a foreground call sleeps until.
 */
#include "platform/speaker.hpp"

#include <algorithm>
#include <cmath>

#include "platform/tune.hpp"

namespace kestrave {

void Speaker::enqueue(const Tone& given) {
  // Written so that a NaN length is dropped too.
  if (!(given.duration_ticks > 0)) return;
  // The PC's speaker took at most 65535 ticks for one sound.
  const Tone tone{given.freq_hz, std::min(given.duration_ticks, max_tone_ticks)};
  const auto duration_us = static_cast<std::int64_t>(std::llround(tone.duration_ticks / ticks_per_second * 1e6));
  // Queue end 5000, now 8000, duration 2000: the idle gap is skipped and the end is 10000.
  queue_end_us_ = std::max(queue_end_us_, time_.now_us()) + duration_us;
  sink_.play(tone);
}

void Speaker::tone(double freq_hz, double duration_ticks) { enqueue({freq_hz, duration_ticks}); }

void Speaker::play_tones(const std::vector<Tone>& tones, bool foreground) {
  for (const Tone& t : tones) enqueue(t);
  if (foreground) time_.sleep_until_us(queue_end_us_);
}

void Speaker::play(std::string_view tune) {
  const ParsedTune parsed = parse_tune(tune);
  play_tones(parsed.tones, parsed.foreground);
}

}  // namespace kestrave
