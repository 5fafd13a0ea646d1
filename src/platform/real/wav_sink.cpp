#include "platform/real/wav_sink.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace kestrave {

namespace {
constexpr std::int16_t amplitude = 8000;
constexpr std::size_t chunk_samples = 4096;
constexpr WavFormat format{WavSink::sample_rate_hz, 1, 16};

std::string system_error() { return std::strerror(errno); }
}  // namespace

WavSink::WavSink(std::string path) : path_(std::move(path)), renderer_(sample_rate_hz, amplitude) {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    give_up("cannot open it: " + system_error());
    return;
  }
  const auto header = wav_header(format, 0);
  write_all(header.data(), header.size());
}

WavSink::~WavSink() {
  if (fd_ < 0) return;
  update_sizes();
  if (fd_ >= 0) ::close(fd_);
}

void WavSink::play(const Tone& tone) {
  if (fd_ < 0) return;
  renderer_.begin(tone);
  std::array<std::int16_t, chunk_samples> samples{};
  while (!renderer_.done()) {
    const std::size_t n = renderer_.fill(samples);
    const std::size_t bytes = n * sizeof(std::int16_t);
    if (bytes > wav_max_data_bytes - data_bytes_) {
      update_sizes();
      give_up("it has reached the largest size a WAV file can have");
      return;
    }
    // The samples go out in the host's order, little-endian as WAV wants.
    if (!write_all(samples.data(), bytes)) return;
    data_bytes_ += static_cast<std::uint32_t>(bytes);
  }
  update_sizes();
}

bool WavSink::write_all(const void* bytes, std::size_t size) {
  const auto* p = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t n = ::write(fd_, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      give_up("cannot write it: " + system_error());
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void WavSink::update_sizes() {
  if (fd_ < 0) return;
  const auto riff = little_endian32(36 + data_bytes_);
  const auto data = little_endian32(data_bytes_);
  if (::pwrite(fd_, riff.data(), riff.size(), wav_riff_size_offset) != static_cast<ssize_t>(riff.size()) ||
      ::pwrite(fd_, data.data(), data.size(), wav_data_size_offset) != static_cast<ssize_t>(data.size()))
    give_up("cannot update its header: " + system_error());
}

void WavSink::give_up(const std::string& why) {
  std::fprintf(stderr, "kestrave: sound file %s: %s; the speaker is silent from here on\n", path_.c_str(),
               why.c_str());
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace kestrave
