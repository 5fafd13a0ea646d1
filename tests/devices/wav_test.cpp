/*
 * Checks the WAV header byte by byte, then plays tones into WavSink and reads the resulting file
 * back with read_wav and heard_notes. Because the reader is separate code from the sink, a file
 * passes only when its sizes, pitches and times agree with what was played. Every file lives in a
 * ScratchFolder made by its own test.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/real/wav_header.hpp"
#include "platform/real/wav_sink.hpp"
#include "platform/tune.hpp"
#include "scratch_folder.hpp"
#include "wav_reader.hpp"

namespace kestrave {
namespace {

using testing::heard_notes;
using testing::read_bytes;
using testing::read_wav;
using testing::ScratchFolder;

std::uint32_t u32(const std::array<std::uint8_t, wav_header_bytes>& h, std::size_t at) {
  // The top byte is cast before its shift: as an int, a value of 128 or more shifted by 24 would
  // not fit.
  return h[at] | h[at + 1] << 8 | h[at + 2] << 16 | static_cast<std::uint32_t>(h[at + 3]) << 24;
}
std::uint16_t u16(const std::array<std::uint8_t, wav_header_bytes>& h, std::size_t at) {
  return static_cast<std::uint16_t>(h[at] | h[at + 1] << 8);
}
std::string tag(const std::array<std::uint8_t, wav_header_bytes>& h, std::size_t at) {
  return std::string(reinterpret_cast<const char*>(h.data() + at), 4);
}

TEST(WavHeader, DescribesPcmDataOfTheGivenLength) {
  for (const std::uint32_t data_bytes : {0u, 2u, 44100u}) {
    const auto h = wav_header({22050, 1, 16}, data_bytes);
    EXPECT_EQ(tag(h, 0), "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so a 44-byte header adds 36 to the data.
    EXPECT_EQ(u32(h, wav_riff_size_offset), 36 + data_bytes);
    EXPECT_EQ(tag(h, 8), "WAVE");
    EXPECT_EQ(tag(h, 12), "fmt ");
    EXPECT_EQ(u32(h, 16), 16u);
    EXPECT_EQ(u16(h, 20), 1u);      // PCM
    EXPECT_EQ(u16(h, 22), 1u);      // mono
    EXPECT_EQ(u32(h, 24), 22050u);  // samples a second
    EXPECT_EQ(u32(h, 28), 44100u);  // bytes a second
    EXPECT_EQ(u16(h, 32), 2u);      // bytes a frame
    EXPECT_EQ(u16(h, 34), 16u);     // bits a sample
    EXPECT_EQ(tag(h, 36), "data");
    EXPECT_EQ(u32(h, wav_data_size_offset), data_bytes);
  }
  // Sizes beyond what 32 bits describe are held at the largest.
  EXPECT_EQ(u32(wav_header({22050, 1, 16}, 0xFFFFFFFFu), wav_data_size_offset), wav_max_data_bytes);
}

TEST(WavSink, DateTuneIsHeardWithItsPitchesAndTheFileIsValidThroughout) {
  ScratchFolder dir;
  const std::string path = dir.file("out.wav");
  const ParsedTune tune = parse_tune("mb t100 o3 l32 cd o1c o2g o3c..");
  {
    // The inner scope ends the sink's life before the last read, so the file is checked while open
    // and again after closing.
    WavSink sink(path);
    auto wav = read_wav(read_bytes(path));
    ASSERT_TRUE(wav && wav->sizes_match && wav->samples.empty());
    for (const Tone& t : tune.tones) {
      sink.play(t);
      // Read anew after each tone, with the sink still open: the sizes in the header must be right
      // at every step, not just at the end.
      wav = read_wav(read_bytes(path));
      ASSERT_TRUE(wav && wav->sizes_match);
    }
  }
  const auto wav = read_wav(read_bytes(path));
  ASSERT_TRUE(wav && wav->sizes_match);
  EXPECT_EQ(wav->sample_rate_hz, static_cast<std::uint32_t>(WavSink::sample_rate_hz));
  const auto notes = heard_notes(*wav);
  ASSERT_EQ(notes.size(), 5u);
  const double expected_hz[] = {261.63, 293.66, 65.41, 196.00, 261.63};
  // At 100 quarter notes a minute a quarter lasts 0.6 s, a whole note 2.4 s and a 32nd 0.075 s.
  const double l32_s = 60.0 / 100 * 4 / 32;
  // A note sounds for 7/8 of its length, here about 0.066 s, and rests for the remainder. Each dot
  // multiplies the length by 1.5, so two dots give 2.25.
  const double expected_s[] = {l32_s * 7 / 8, l32_s * 7 / 8, l32_s * 7 / 8, l32_s * 7 / 8, l32_s * 2.25 * 7 / 8};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(notes[i].freq_hz, expected_hz[i], expected_hz[i] * 0.005) << i;
    EXPECT_NEAR(notes[i].duration_s, expected_s[i], 0.001) << i;
  }
  // Each note starts when the one before it and its rest have ended.
  EXPECT_NEAR(notes[1].start_s, l32_s, 0.001);
  EXPECT_NEAR(notes[4].start_s, 4 * l32_s, 0.001);
}

TEST(WavSink, StartsTheFileAfresh) {
  ScratchFolder dir;
  const std::string path = dir.file("out.wav");
  // Old bytes left behind the new data would make the sizes disagree with the file's length.
  testing::write_bytes(path, std::string(5000, 'x'));
  // The temporary sink is destroyed at the end of this statement, before the file is read.
  WavSink(path).play({440, 1});
  const auto wav = read_wav(read_bytes(path));
  ASSERT_TRUE(wav && wav->sizes_match);
  EXPECT_EQ(heard_notes(*wav).size(), 1u);
}

// A file that cannot be written leaves the speaker silent; nothing fails.
TEST(WavSink, UnwritableFileIsSilence) {
  ScratchFolder dir;
  // Three ways to fail: a folder that is not there, a path that is itself a folder, and a device
  // that opens but refuses the data. The last shows only on writing, so writing() is asked after
  // play().
  for (const std::string& path : {dir.file("missing/out.wav"), dir.path().string(), std::string("/dev/full")}) {
    WavSink sink(path);
    EXPECT_NO_THROW(sink.play({440, 2})) << path;
    EXPECT_FALSE(sink.writing()) << path;
  }
}

}  // namespace
}  // namespace kestrave
