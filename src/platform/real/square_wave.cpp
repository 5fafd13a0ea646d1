#include "platform/real/square_wave.hpp"

#include <algorithm>
#include <cmath>

namespace kestrave {

ToneRenderer::ToneRenderer(int sample_rate_hz, std::int16_t amplitude)
    : sample_rate_hz_(std::max(sample_rate_hz, 1)), amplitude_(amplitude) {}

void ToneRenderer::begin(const Tone& tone) {
  remaining_samples_ = 0;
  // Anything that is not a sensible length plays as nothing at all.
  if (!std::isfinite(tone.duration_ticks) || tone.duration_ticks <= 0) return;
  total_ticks_ += std::min(tone.duration_ticks, longest_tone_ticks);
  const auto end_samples = static_cast<std::int64_t>(std::llround(total_ticks_ / ticks_per_second * sample_rate_hz_));
  remaining_samples_ = std::max<std::int64_t>(end_samples - total_samples_, 0);
  total_samples_ = std::max(end_samples, total_samples_);

  // Frequencies at or above half the sample rate cannot be drawn; they are
  // silent, as are rests and nonsense values.
  const double nyquist_hz = sample_rate_hz_ / 2.0;
  const bool audible = std::isfinite(tone.freq_hz) && tone.freq_hz > 0 && tone.freq_hz < nyquist_hz;
  cycles_per_sample_ = audible ? tone.freq_hz / sample_rate_hz_ : 0;
  phase_cycles_ = 0;
}

std::size_t ToneRenderer::fill(std::span<std::int16_t> out) {
  const std::size_t count =
      static_cast<std::size_t>(std::min<std::int64_t>(remaining_samples_, static_cast<std::int64_t>(out.size())));
  const auto high = amplitude_;
  const auto low = static_cast<std::int16_t>(-amplitude_);
  for (std::size_t i = 0; i < count; ++i) {
    if (cycles_per_sample_ == 0) {
      out[i] = 0;
      continue;
    }
    out[i] = phase_cycles_ < 0.5 ? high : low;
    phase_cycles_ += cycles_per_sample_;
    if (phase_cycles_ >= 1) phase_cycles_ -= 1;
  }
  remaining_samples_ -= static_cast<std::int64_t>(count);
  return count;
}

}  // namespace kestrave
