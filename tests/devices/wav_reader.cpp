/*
 * Turns the bytes of a WAV file into samples, and the samples into notes. read_wav walks the
 * chunks from byte 12, wants the format chunk before the data chunk, and returns as soon as the
 * data is read. heard_notes divides by the sample rate, which read_wav has already refused when it
 * is 0.
 */
#include "wav_reader.hpp"

#include <cstddef>

namespace kestrave::testing {

namespace {

// Puts the low byte first whatever the host's own order. Going through unsigned char keeps bytes
// of 0x80 and above from being sign-extended. The caller must know that four bytes are there.
std::uint32_t u32_at(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t u16_at(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

std::optional<WavSamples> read_wav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  WavSamples wav;
  bool riff_size_ok = u32_at(bytes, 4) == bytes.size() - 8;
  std::uint16_t channels = 0;
  bool have_format = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = u32_at(bytes, at + 4);
    const std::size_t body = at + 8;
    const std::size_t available = bytes.size() - body;
    if (id == "fmt ") {
      if (size < 16 || available < 16) return std::nullopt;
      const std::uint16_t format = u16_at(bytes, body);
      channels = u16_at(bytes, body + 2);
      wav.sample_rate_hz = u32_at(bytes, body + 4);
      const std::uint16_t bits = u16_at(bytes, body + 14);
      if ((format != 1 && format != 0xFFFE) || channels == 0 || wav.sample_rate_hz == 0 || bits != 16)
        return std::nullopt;
      have_format = true;
    } else if (id == "data") {
      if (!have_format) return std::nullopt;
      // A data chunk that claims more than the file holds still yields the samples present, but
      // sizes_match is then false. It is false too when anything follows the data.
      const std::size_t length = size <= available ? size : available;
      wav.sizes_match = riff_size_ok && size == available;
      const std::size_t frame_bytes = 2u * channels;
      // Steps by whole frames and keeps the first channel. With 2 channels and 10 bytes, frames
      // start at 0 and 4, and the last 2 bytes are dropped.
      for (std::size_t i = 0; i + frame_bytes <= length; i += frame_bytes)
        wav.samples.push_back(static_cast<std::int16_t>(u16_at(bytes, body + i)));
      return wav;
    }
    if (size > available) return std::nullopt;
    // Chunks start on even offsets, so a body of 5 bytes moves on by 6. This can pass the end by
    // one, which the loop's condition catches.
    at = body + size + (size % 2);
  }
  return std::nullopt;
}

std::vector<HeardNote> heard_notes(const WavSamples& wav) {
  std::vector<HeardNote> notes;
  const auto& s = wav.samples;
  const double rate = wav.sample_rate_hz;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == 0) {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    std::size_t changes = 0;
    std::size_t first_change = 0;
    std::size_t last_change = 0;
    for (++i; i < s.size() && s[i] != 0; ++i) {
      if ((s[i] > 0) != (s[i - 1] > 0)) {
        if (changes++ == 0) first_change = i;
        last_change = i;
      }
    }
    // Changes at samples 25, 50 and 75 at 22050 Hz make one period in 50 samples, or 441 Hz. With
    // fewer than two changes the frequency stays 0.
    HeardNote note;
    note.start_s = static_cast<double>(begin) / rate;
    note.duration_s = static_cast<double>(i - begin) / rate;
    // Each sign change is half a period; measure between the first and last.
    if (changes >= 2)
      note.freq_hz = static_cast<double>(changes - 1) / 2.0 / (static_cast<double>(last_change - first_change) / rate);
    notes.push_back(note);
  }
  return notes;
}

}  // namespace kestrave::testing
