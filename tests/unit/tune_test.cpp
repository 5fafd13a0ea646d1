/*
 * Checks the tune notation from text to sound: note_frequency_hz gives the pitches, parse_tune
 * turns a text into tones and rests, and the fake speaker shows when playing holds up the program.
 * Durations are in clock ticks, 18.2 to the second, so the expected values are worked out in
 * seconds and multiplied. Most cases look through notes(), which leaves out the rests that
 * separate the notes.
 */
#include <gtest/gtest.h>

#include "platform/fake/fake_machine.hpp"
#include "platform/pc_error.hpp"
#include "platform/tune.hpp"
#include "shell/tunes.hpp"

namespace kestrave {
namespace {

// The sounding notes of a tune (rests dropped).
std::vector<Tone> notes(const ParsedTune& t) {
  std::vector<Tone> out;
  for (const Tone& tone : t.tones)
    if (tone.freq_hz > 0) out.push_back(tone);
  return out;
}

TEST(Tune, OctaveThreeBeginsAtMiddleC) {
  EXPECT_NEAR(note_frequency_hz(3, 0), 261.63, 0.01);
  // Notes count semitones from C, so 9 is A, and each octave up doubles the frequency.
  EXPECT_NEAR(note_frequency_hz(3, 9), 440.0, 1e-9);
  EXPECT_NEAR(note_frequency_hz(4, 9), 880.0, 1e-9);
  EXPECT_NEAR(note_frequency_hz(0, 0), 32.70, 0.01);
}

TEST(Tune, DateTuneNotesAndLengths) {
  const ParsedTune t = parse_tune(tunes::date);
  EXPECT_FALSE(t.foreground);
  const auto n = notes(t);
  ASSERT_EQ(n.size(), 5u);
  const double expected_hz[] = {261.63, 293.66, 65.41, 196.00, 261.63};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(n[i].freq_hz, expected_hz[i], 0.01) << i;
  // A thirty-second note at tempo 100 is 0.075 s; 7/8 of it sounds.
  const double l32_ticks = 60.0 / 100 * 4 / 32 * 18.2;
  EXPECT_NEAR(n[0].duration_ticks, l32_ticks * 7 / 8, 1e-9);
  // Each dot lengthens the note by half of what it has become, so two dots give 1.5 x 1.5 = 2.25.
  EXPECT_NEAR(n[4].duration_ticks, l32_ticks * 2.25 * 7 / 8, 1e-9);  // two dots
  EXPECT_NEAR(t.tones[1].duration_ticks, l32_ticks / 8, 1e-9);       // the rest after a note
}

TEST(Tune, RefusalAndCountdownTunes) {
  const ParsedTune refusal = parse_tune(tunes::refusal);
  EXPECT_TRUE(refusal.foreground);
  ASSERT_EQ(notes(refusal).size(), 1u);
  EXPECT_NEAR(notes(refusal)[0].freq_hz, 65.41, 0.01);
  EXPECT_NEAR(notes(refusal)[0].duration_ticks, 3.0 * 18.2 * 7 / 8, 1e-9);  // a half note at T40

  const auto countdown = notes(parse_tune(tunes::countdown));
  ASSERT_EQ(countdown.size(), 15u);
  EXPECT_NEAR(countdown[3].freq_hz, 523.25, 0.01);  // o4 c
}

TEST(Tune, NotationDetails) {
  // The sharp of c and the flat of d are the same semitone, 1, and e+ is f, 5. The 16 in f16 holds
  // for that note only, so the last c is an eighth again. n37 counts from 1: 36 semitones up is
  // octave 3, note 0.
  const auto n = notes(parse_tune("o2 c# d- e+ l8 f16 > g < a n37 MLc"));
  ASSERT_EQ(n.size(), 8u);
  EXPECT_NEAR(n[0].freq_hz, note_frequency_hz(2, 1), 1e-9);
  EXPECT_NEAR(n[1].freq_hz, note_frequency_hz(2, 1), 1e-9);
  EXPECT_NEAR(n[2].freq_hz, note_frequency_hz(2, 5), 1e-9);
  EXPECT_NEAR(n[3].duration_ticks, 60.0 / 120 * 4 / 16 * 18.2 * 7 / 8, 1e-9);
  EXPECT_NEAR(n[4].freq_hz, note_frequency_hz(3, 7), 1e-9);
  EXPECT_NEAR(n[5].freq_hz, note_frequency_hz(2, 9), 1e-9);
  EXPECT_NEAR(n[6].freq_hz, note_frequency_hz(3, 0), 1e-9);
  EXPECT_NEAR(n[7].duration_ticks, 60.0 / 120 * 4 / 8 * 18.2, 1e-9);  // legato: all of it
  for (const char* bad : {"x", "o9", "t10", "l0", "m", "c99", "c........."})
    EXPECT_THROW(parse_tune(bad), PcError) << bad;
}

TEST(Speaker, ForegroundWaitsForEverythingQueued) {
  FakeMachine m;
  const auto start = m.virtual_time().now_us();
  m.speaker().tone(800, 18.2);  // one second, in the background
  EXPECT_EQ(m.virtual_time().now_us(), start);
  m.speaker().play("mf t120 l4 c");  // half a second more
  // The foreground tune waits for the background tone ahead of it as well: 1 s for the tone and
  // 0.5 s for a quarter note at tempo 120. The three sounds are the tone, the note and its rest.
  EXPECT_EQ(m.virtual_time().now_us(), start + 1'500'000);
  ASSERT_EQ(m.sound().played.size(), 3u);
  EXPECT_EQ(m.sound().played[0].tone, (Tone{800, 18.2}));
}

}  // namespace
}  // namespace kestrave
