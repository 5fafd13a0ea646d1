// The 44-byte header of a WAV file of PCM samples (RIFF, a "fmt " chunk, a
// "data" chunk), and where its two sizes stand so that a writer can fix
// them as the data grows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kestrave {

struct WavFormat {
  std::uint32_t sample_rate_hz = 22050;
  std::uint16_t channels = 1;
  std::uint16_t bits_per_sample = 16;
};

inline constexpr std::size_t wav_header_bytes = 44;
inline constexpr std::size_t wav_riff_size_offset = 4;   // 36 + data bytes
inline constexpr std::size_t wav_data_size_offset = 40;  // data bytes
// The most data a WAV file can describe (its sizes are 32-bit).
inline constexpr std::uint32_t wav_max_data_bytes = 0xFFFFFFFFu - 36u - 1u;

std::array<std::uint8_t, wav_header_bytes> wav_header(const WavFormat& format, std::uint32_t data_bytes);

// A 32-bit number in the little-endian order of RIFF files.
std::array<std::uint8_t, 4> little_endian32(std::uint32_t value);

}  // namespace kestrave
