// Reads back what the WAV sink wrote, without trusting the file: a PCM
// 16-bit WAV file's samples (its first channel), and the notes in them as
// runs of sound between silences, each with the pitch its zero crossings
// give.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrave::testing {

struct WavSamples {
  std::uint32_t sample_rate_hz = 0;
  std::vector<std::int16_t> samples;
  // The RIFF size and the data size agree with the file's length.
  bool sizes_match = false;
};

// Nothing unless the bytes are a RIFF/WAVE file of 16-bit PCM.
std::optional<WavSamples> read_wav(std::string_view bytes);

struct HeardNote {
  double start_s = 0;
  double duration_s = 0;
  double freq_hz = 0;  // 0 when too short to tell
};

// Runs of non-zero samples, separated by silence (samples of 0).
std::vector<HeardNote> heard_notes(const WavSamples& wav);

}  // namespace kestrave::testing
