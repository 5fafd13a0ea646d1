#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include <alsa/asoundlib.h>
#include <unistd.h>

#include "platform/real/alsa_sink.hpp"
#include "platform/real/sound_sinks.hpp"
#include "platform/real/wav_sink.hpp"
#include "platform/tune.hpp"
#include "scratch_folder.hpp"
#include "wav_reader.hpp"

namespace kestrave {
namespace {

using testing::ScratchFolder;

// Sends one of the process's output streams to a file while it lives, to
// see what would have reached the terminal.
class OutputCapture {
 public:
  OutputCapture(int fd, const std::string& path) : fd_(fd) {
    std::fflush(nullptr);
    saved_ = ::dup(fd_);
    std::FILE* f = std::fopen(path.c_str(), "w");
    ::dup2(::fileno(f), fd_);
    std::fclose(f);
  }
  ~OutputCapture() {
    std::fflush(nullptr);
    ::dup2(saved_, fd_);
    ::close(saved_);
  }
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

 private:
  int fd_;
  int saved_ = -1;
};

// ALSA reads the configuration named by ALSA_CONFIG_PATH instead of the
// machine's, so that each test has the sound device it needs.
class AlsaDeviceTest : public ::testing::Test {
 protected:
  void use_device(const std::string& pcm_definition) {
    testing::write_bytes(dir_.file("alsa.conf"), "pcm.!default {\n" + pcm_definition + "}\n");
    ::setenv("ALSA_CONFIG_PATH", dir_.file("alsa.conf").c_str(), 1);
    snd_config_update_free_global();
  }
  void TearDown() override {
    ::unsetenv("ALSA_CONFIG_PATH");
    snd_config_update_free_global();
  }
  ScratchFolder dir_;
};

TEST(ToneSinkSetting, ChoosesTheDevice) {
  ScratchFolder dir;
  const std::string wav_path = dir.file("tune.wav");
  EXPECT_NE(dynamic_cast<AlsaSink*>(make_tone_sink("on").get()), nullptr);
  EXPECT_NE(dynamic_cast<WavSink*>(make_tone_sink("wav:" + wav_path).get()), nullptr);
  const auto off = make_tone_sink("off");
  EXPECT_EQ(dynamic_cast<AlsaSink*>(off.get()), nullptr);
  EXPECT_EQ(dynamic_cast<WavSink*>(off.get()), nullptr);
  off->play({440, 1});
  EXPECT_TRUE(testing::read_wav(testing::read_bytes(wav_path)).has_value());
}

// Without a sound card the sink takes tones and plays nothing; ALSA's
// complaints go to standard error (the log), nothing to the terminal, and
// the sink stops at once with a long queue pending.
TEST_F(AlsaDeviceTest, NoDeviceIsSilenceAndALogEntry) {
  use_device("  type hw\n  card 99\n");
  const std::string out = dir_.file("stdout");
  const std::string log = dir_.file("stderr");
  {
    OutputCapture capture_out(STDOUT_FILENO, out);
    OutputCapture capture_log(STDERR_FILENO, log);
    AlsaSink sink;
    for (int i = 0; i < 100; ++i) sink.play({i % 2 ? 523.0 : 0.0, 18.2});
  }
  EXPECT_EQ(testing::read_bytes(out), "");
  EXPECT_NE(testing::read_bytes(log).find("kestrave: ALSA"), std::string::npos);
}

// ALSA's "file" plugin in front of its "null" device stands in for a sound
// card: the date tune's samples reach it in order, back to back.
TEST_F(AlsaDeviceTest, TonesReachTheDeviceInOrderBackToBack) {
  const std::string raw = dir_.file("out.raw");
  use_device("  type file\n  slave.pcm { type null }\n  file \"" + raw + "\"\n  format \"raw\"\n");
  const ParsedTune tune = parse_tune("mb t100 o3 l32 cd o1c o2g o3c..");
  const std::uintmax_t tune_bytes = 2 * 10336;  // 0.46875 s at 22050 samples a second
  {
    AlsaSink sink;
    for (const Tone& t : tune.tones) sink.play(t);
    // The plugin writes its file a buffer at a time: a long rest after the
    // tune pushes the tune out. Waits (at most a long while) until it has.
    sink.play({0, 10 * ticks_per_second});
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (testing::read_bytes(raw).size() < tune_bytes && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const std::string bytes = testing::read_bytes(raw);
  ASSERT_GE(bytes.size(), tune_bytes);
  testing::WavSamples wav;
  wav.sample_rate_hz = AlsaSink::sample_rate_hz;
  wav.samples.resize(bytes.size() / 2);
  std::memcpy(wav.samples.data(), bytes.data(), wav.samples.size() * 2);
  const auto notes = testing::heard_notes(wav);
  ASSERT_EQ(notes.size(), 5u);
  const double expected_hz[] = {261.63, 293.66, 65.41, 196.00, 261.63};
  const double l32_s = 60.0 / 100 * 4 / 32;
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(notes[i].freq_hz, expected_hz[i], expected_hz[i] * 0.005) << i;
    EXPECT_NEAR(notes[i].start_s, static_cast<double>(i) * l32_s, 0.001) << i;
  }
  EXPECT_NEAR(notes[4].duration_s, l32_s * 2.25 * 7 / 8, 0.001);
}

}  // namespace
}  // namespace kestrave
