// The speaker on the sound card through ALSA ("default", which reaches
// PipeWire and PulseAudio too). One tone-queue thread owns the device: it
// takes the tones in order and writes their square waves back to back in
// small periods, so each tone finishes before the next starts and the sound
// keeps to the speaker's book. With no device the sink stays silent.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/speaker.hpp"

namespace kestrave {

class AlsaSink : public ToneSink {
 public:
  static constexpr int sample_rate_hz = 22050;

  AlsaSink();
  // Stops at once: what is still queued or buffered is dropped.
  ~AlsaSink() override;
  AlsaSink(const AlsaSink&) = delete;
  AlsaSink& operator=(const AlsaSink&) = delete;

  void play(const Tone& tone) override;

 private:
  void run();
  std::optional<Tone> next_tone();
  void go_silent();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Tone> queue_;
  bool silent_ = false;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// Sends ALSA's own messages to the program's standard error (the log while
// the screen is up), never straight onto the terminal.
void route_alsa_messages_to_log();

}  // namespace kestrave
