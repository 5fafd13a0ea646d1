/*
 * Builds the header in memory by appending its fields in file order to a fixed array. Numbers are
 * split into bytes by shifts, so the result does not depend on the host's byte order.
 */
#include "platform/real/wav_header.hpp"

#include <algorithm>
#include <string_view>

namespace kestrave {

namespace {

// Appends at pos_ without checking the end: the calls in wav_header() add up to exactly 44 bytes,
// and one more field would run past the array.
class HeaderWriter {
 public:
  explicit HeaderWriter(std::array<std::uint8_t, wav_header_bytes>& out) : out_(out) {}
  void tag(std::string_view four) {
    for (char c : four) out_[pos_++] = static_cast<std::uint8_t>(c);
  }
  void u16(std::uint16_t v) {
    out_[pos_++] = static_cast<std::uint8_t>(v & 0xFF);
    out_[pos_++] = static_cast<std::uint8_t>(v >> 8);
  }
  void u32(std::uint32_t v) {
    for (std::uint8_t b : little_endian32(v)) out_[pos_++] = b;
  }

 private:
  std::array<std::uint8_t, wav_header_bytes>& out_;
  std::size_t pos_ = 0;
};

}  // namespace

std::array<std::uint8_t, 4> little_endian32(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF),
          static_cast<std::uint8_t>((value >> 16) & 0xFF), static_cast<std::uint8_t>(value >> 24)};
}

std::array<std::uint8_t, wav_header_bytes> wav_header(const WavFormat& format, std::uint32_t data_bytes) {
  // Keeps 36 + data_bytes below from wrapping past 32 bits.
  data_bytes = std::min(data_bytes, wav_max_data_bytes);
  // Bits are rounded up to whole bytes: mono 16-bit gives 1 * (23 / 8) = 2, which at 22050 Hz
  // makes 44100 bytes a second.
  const auto block_align = static_cast<std::uint16_t>(format.channels * ((format.bits_per_sample + 7) / 8));
  std::array<std::uint8_t, wav_header_bytes> out{};
  HeaderWriter w(out);
  w.tag("RIFF");
  w.u32(36 + data_bytes);
  w.tag("WAVE");
  w.tag("fmt ");
  w.u32(16);  // size of the format chunk for plain PCM
  w.u16(1);   // PCM
  w.u16(format.channels);
  w.u32(format.sample_rate_hz);
  w.u32(format.sample_rate_hz * block_align);
  w.u16(block_align);
  w.u16(format.bits_per_sample);
  w.tag("data");
  w.u32(data_bytes);
  return out;
}

}  // namespace kestrave
