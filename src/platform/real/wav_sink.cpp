/*
 * Streams rendered tones into a file whose header goes out first with a data size of zero and is
 * patched in place later. play() renders chunk by chunk, appends the samples and counts them in
 * data_bytes_, from which update_sizes() derives both header sizes. The descriptor doubles as the
 * state of the sink: give_up() closes it, and play() and update_sizes() then return at once.
 */
#include "platform/real/wav_sink.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "platform/real/diagnostics_log.hpp"

namespace kestrave {

namespace {
constexpr std::int16_t amplitude = 8000;
constexpr std::size_t chunk_samples = 4096;
constexpr WavFormat format{WavSink::sample_rate_hz, 1, 16};

std::string system_error() { return std::strerror(errno); }
}  // namespace

WavSink::WavSink(std::string path) : path_(std::move(path)), renderer_(sample_rate_hz, amplitude) {
  fd_.reset(::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!fd_) {
    give_up("cannot open it: " + system_error());
    return;
  }
  const auto header = wav_header(format, 0);
  write_bytes(header.data(), header.size());
}

WavSink::~WavSink() { update_sizes(); }

void WavSink::play(const Tone& tone) {
  if (!fd_) return;
  renderer_.begin(tone);
  std::array<std::int16_t, chunk_samples> samples{};
  while (!renderer_.done()) {
    const std::size_t n = renderer_.fill(samples);
    const std::size_t bytes = n * sizeof(std::int16_t);
    // The subtraction cannot wrap, because this check keeps data_bytes_ at or below the maximum.
    // The sizes are written before give_up(), which closes the file.
    if (bytes > wav_max_data_bytes - data_bytes_) {
      update_sizes();
      give_up("it has reached the largest size a WAV file can have");
      return;
    }
    // The samples go out in the host's order, little-endian as WAV wants.
    if (!write_bytes(samples.data(), bytes)) return;
    // Counted only once the chunk is written, so a failed one is not added to the size.
    data_bytes_ += static_cast<std::uint32_t>(bytes);
  }
  update_sizes();
}

bool WavSink::write_bytes(const void* bytes, std::size_t size) {
  if (const int e = write_all(fd_.get(), std::string_view(static_cast<const char*>(bytes), size))) {
    give_up(std::string("cannot write it: ") + std::strerror(e));
    return false;
  }
  return true;
}

void WavSink::update_sizes() {
  if (!fd_) return;
  const auto riff = little_endian32(36 + data_bytes_);
  const auto data = little_endian32(data_bytes_);
  // pwrite leaves the file position alone, so the next samples still land after the last ones.
  if (::pwrite(fd_.get(), riff.data(), riff.size(), wav_riff_size_offset) != static_cast<ssize_t>(riff.size()) ||
      ::pwrite(fd_.get(), data.data(), data.size(), wav_data_size_offset) != static_cast<ssize_t>(data.size()))
    give_up("cannot update its header: " + system_error());
}

void WavSink::give_up(const std::string& why) {
  log_line("sound file " + path_ + ": " + why + "; the speaker is silent from here on");
  fd_.reset();
}

}  // namespace kestrave
