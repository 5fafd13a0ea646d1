#include "platform/real/alsa_sink.hpp"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <system_error>
#include <vector>

#include <alsa/asoundlib.h>
#include <pthread.h>
#include <signal.h>

#include "platform/real/diagnostics_log.hpp"
#include "platform/real/square_wave.hpp"

namespace kestrave {

namespace {

constexpr std::int16_t amplitude = 6000;
constexpr unsigned latency_us = 30000;  // a few small periods: a key click is heard at once
constexpr int wait_ms = 50;             // how long one wait for room may last before stopping is checked

void log_alsa_message(const char* file, int line, const char* function, int error, const char* format, ...) {
  char text[512];
  std::va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  std::string message = std::string("ALSA ") + (file ? file : "?") + ":" + std::to_string(line) + " " +
                        (function ? function : "?") + ": " + text;
  if (error != 0) message += std::string(": ") + snd_strerror(error);
  log_line(message);
}

// The playback device, set up for mono 16-bit samples in small periods.
class PcmDevice {
 public:
  PcmDevice() {
    // Non-blocking, so that a busy device never holds the thread up.
    const int rc = snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (rc < 0) {
      pcm_ = nullptr;
      log_line(std::string("no sound device (") + snd_strerror(rc) + "); the speaker is silent");
      return;
    }
    if (const int setup_rc = set_up(); setup_rc < 0) {
      log_line(std::string("the sound device cannot play the speaker (") + snd_strerror(setup_rc) + "); it is silent");
      snd_pcm_close(pcm_);
      pcm_ = nullptr;
    }
  }
  ~PcmDevice() {
    if (!pcm_) return;
    snd_pcm_drop(pcm_);
    snd_pcm_close(pcm_);
  }
  PcmDevice(const PcmDevice&) = delete;
  PcmDevice& operator=(const PcmDevice&) = delete;

  bool ok() const { return pcm_ != nullptr; }
  std::size_t period_frames() const { return period_frames_; }

  // Writes the frames, waiting for room as needed, unless told to stop;
  // false when the device failed beyond recovery.
  bool write(const std::int16_t* samples, std::size_t frames, const std::atomic<bool>& stopping) {
    while (frames > 0 && !stopping) {
      const snd_pcm_sframes_t n = snd_pcm_writei(pcm_, samples, frames);
      if (n == -EAGAIN) {
        const int w = snd_pcm_wait(pcm_, wait_ms);
        if (w < 0 && !recover(w)) return false;
        continue;
      }
      if (n < 0) {
        if (!recover(static_cast<int>(n))) return false;
        continue;
      }
      samples += n;
      frames -= static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  // An underrun (the queue ran dry) or a suspend is normal; it restarts.
  bool recover(int error) {
    const int rc = snd_pcm_recover(pcm_, error, 1);
    if (rc < 0) log_line(std::string("the sound device failed (") + snd_strerror(rc) + "); the speaker is silent");
    return rc >= 0;
  }

  int set_up() {
    if (int rc = snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                                    static_cast<unsigned>(AlsaSink::sample_rate_hz), 1, latency_us);
        rc < 0)
      return rc;
    snd_pcm_uframes_t buffer_frames = 0;
    snd_pcm_uframes_t period_frames = 0;
    if (int rc = snd_pcm_get_params(pcm_, &buffer_frames, &period_frames); rc < 0) return rc;
    if (period_frames > 0) period_frames_ = period_frames;

    snd_pcm_sw_params_t* raw_sw = nullptr;
    if (int rc = snd_pcm_sw_params_malloc(&raw_sw); rc < 0) return rc;
    const std::unique_ptr<snd_pcm_sw_params_t, void (*)(snd_pcm_sw_params_t*)> sw(raw_sw, snd_pcm_sw_params_free);
    snd_pcm_uframes_t boundary = 0;
    int rc = snd_pcm_sw_params_current(pcm_, sw.get());
    // Start as soon as anything is written (a tone may be shorter than the
    // buffer), and fill what has been played with silence, so that an
    // empty queue is heard as silence and never as stale sound.
    if (rc >= 0) rc = snd_pcm_sw_params_set_start_threshold(pcm_, sw.get(), 1);
    if (rc >= 0) rc = snd_pcm_sw_params_get_boundary(sw.get(), &boundary);
    if (rc >= 0) rc = snd_pcm_sw_params_set_silence_threshold(pcm_, sw.get(), 0);
    if (rc >= 0) rc = snd_pcm_sw_params_set_silence_size(pcm_, sw.get(), boundary);
    if (rc >= 0) rc = snd_pcm_sw_params(pcm_, sw.get());
    return rc;
  }

  snd_pcm_t* pcm_ = nullptr;
  std::size_t period_frames_ = 256;
};

}  // namespace

void route_alsa_messages_to_log() { snd_lib_error_set_handler(log_alsa_message); }

AlsaSink::AlsaSink() {
  route_alsa_messages_to_log();
  // The thread is started with the signals that ask the program to end
  // blocked, so that they reach the program's own thread, which waits for
  // keys. Faults stay open, so the terminal is still restored on a crash.
  sigset_t blocked;
  sigset_t before;
  sigfillset(&blocked);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&blocked, fault);
  pthread_sigmask(SIG_BLOCK, &blocked, &before);
  try {
    thread_ = std::thread(&AlsaSink::run, this);
  } catch (const std::system_error&) {
    log_line("cannot start the sound thread; the speaker is silent");
    silent_ = true;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

AlsaSink::~AlsaSink() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void AlsaSink::play(const Tone& tone) {
  {
    const std::lock_guard lock(mutex_);
    if (silent_) return;
    queue_.push_back(tone);
  }
  wake_.notify_one();
}

std::optional<Tone> AlsaSink::next_tone() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
  if (stopping_) return std::nullopt;
  const Tone tone = queue_.front();
  queue_.pop_front();
  return tone;
}

void AlsaSink::go_silent() {
  const std::lock_guard lock(mutex_);
  silent_ = true;
  queue_.clear();
}

void AlsaSink::run() {
  PcmDevice device;
  if (!device.ok()) {
    go_silent();
    return;
  }
  ToneRenderer renderer(sample_rate_hz, amplitude);
  std::vector<std::int16_t> period(device.period_frames());
  while (const std::optional<Tone> tone = next_tone()) {
    renderer.begin(*tone);
    while (!renderer.done() && !stopping_) {
      const std::size_t frames = renderer.fill(period);
      if (!device.write(period.data(), frames, stopping_)) {
        go_silent();
        return;
      }
    }
  }
}

}  // namespace kestrave
