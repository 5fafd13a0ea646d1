// The speaker written to a WAV file instead of the sound card: every tone,
// rests included, as 16-bit mono samples, one after another. The header's
// sizes are brought up to date after every tone and at the end, so the file
// is a valid WAV file at any moment, also when the program is replaced by
// another one. A file that cannot be written leaves the speaker silent.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_descriptor.hpp"
#include "platform/real/square_wave.hpp"
#include "platform/real/wav_header.hpp"

namespace kestrave {

class WavSink : public ToneSink {
 public:
  static constexpr int sample_rate_hz = 22050;

  // Starts the file afresh (an empty WAV file).
  explicit WavSink(std::string path);
  ~WavSink() override;
  WavSink(const WavSink&) = delete;
  WavSink& operator=(const WavSink&) = delete;

  void play(const Tone& tone) override;
  // False once the file could not be written (the sink is silent then).
  bool writing() const { return fd_.valid(); }

 private:
  bool write_bytes(const void* bytes, std::size_t size);
  void update_sizes();
  void give_up(const std::string& why);

  std::string path_;
  FileDescriptor fd_;
  std::uint32_t data_bytes_ = 0;
  ToneRenderer renderer_;
};

}  // namespace kestrave
