// The PC speaker: tones of a frequency and a length in ticks, played one
// after another in the background, and tunes in the music-macro notation.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/time_source.hpp"

namespace kestrave {

inline constexpr double ticks_per_second = 18.2;
inline constexpr double max_tone_ticks = 65535;

// One sound of the speaker; a frequency of 0 is a rest.
struct Tone {
  double freq_hz = 0;
  double duration_ticks = 0;
  bool operator==(const Tone&) const = default;
};

// Where the sound goes: the sound card, a WAV file, nowhere, a test's record.
class ToneSink {
 public:
  virtual ~ToneSink() = default;
  // Called in the order the tones are queued; the sink plays them one after
  // another from the moment it is given them (it must not block for long).
  virtual void play(const Tone& tone) = 0;
};

// Keeps the book of the queue on the machine's time source, so that a
// foreground tune waits exactly as long as the sound that is queued.
class Speaker {
 public:
  Speaker(TimeSource& time, ToneSink& sink) : time_(time), sink_(sink) {}

  void tone(double freq_hz, double duration_ticks);
  // Plays a tune in the music-macro notation ("mb" background, "mf"
  // foreground: returns when it and everything queued before it has ended).
  void play(std::string_view tune);
  void play_tones(const std::vector<Tone>& tones, bool foreground);

 private:
  void enqueue(const Tone& tone);

  TimeSource& time_;
  ToneSink& sink_;
  std::int64_t queue_end_us_ = 0;
};

}  // namespace kestrave
