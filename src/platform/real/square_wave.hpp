// The speaker's sound as samples: each tone becomes a square wave of its
// frequency (a rest or an inaudible frequency becomes silence), its length
// counted on the running total of all tones so far, so that the sample
// stream never drifts from the tick count however the lengths round.
#pragma once

#include <cstdint>
#include <span>

#include "platform/speaker.hpp"

namespace kestrave {

// The longest tone the PC's speaker takes (the SOUND statement's limit).
inline constexpr double longest_tone_ticks = 65535;

class ToneRenderer {
 public:
  ToneRenderer(int sample_rate_hz, std::int16_t amplitude);

  // Starts the samples of the next tone; what is left of the previous one
  // is dropped.
  void begin(const Tone& tone);
  // Fills the front of out with the tone's next samples and returns how
  // many; 0 once the tone is done.
  std::size_t fill(std::span<std::int16_t> out);
  bool done() const { return remaining_samples_ == 0; }
  std::int64_t remaining_samples() const { return remaining_samples_; }
  int sample_rate_hz() const { return sample_rate_hz_; }

 private:
  int sample_rate_hz_;
  std::int16_t amplitude_;
  double total_ticks_ = 0;          // length of every tone begun so far
  std::int64_t total_samples_ = 0;  // samples of every tone begun so far
  std::int64_t remaining_samples_ = 0;
  double cycles_per_sample_ = 0;  // 0: silence
  double phase_cycles_ = 0;       // position within the current cycle, 0 to 1
};

}  // namespace kestrave
