#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/real/square_wave.hpp"

namespace kestrave {
namespace {

constexpr int rate_hz = 22050;

std::vector<std::int16_t> render(ToneRenderer& r, const Tone& tone, std::size_t chunk = 1000) {
  r.begin(tone);
  std::vector<std::int16_t> out;
  std::vector<std::int16_t> buffer(chunk);
  while (const std::size_t n = r.fill(buffer)) out.insert(out.end(), buffer.begin(), buffer.begin() + n);
  return out;
}

std::size_t sign_changes(const std::vector<std::int16_t>& s) {
  std::size_t n = 0;
  for (std::size_t i = 1; i < s.size(); ++i) n += (s[i] > 0) != (s[i - 1] > 0);
  return n;
}

TEST(SquareWave, OneSecondHasTwoSignChangesPerCycle) {
  for (const double freq_hz : {440.0, 261.63, 65.41, 1000.0, 4000.0}) {
    ToneRenderer r(rate_hz, 8000);
    const auto s = render(r, {freq_hz, ticks_per_second});
    ASSERT_EQ(s.size(), static_cast<std::size_t>(rate_hz)) << freq_hz;
    EXPECT_NEAR(static_cast<double>(sign_changes(s)), 2 * freq_hz - 1, 1.0) << freq_hz;
    for (std::int16_t v : s) ASSERT_TRUE(v == 8000 || v == -8000) << freq_hz;
  }
}

TEST(SquareWave, PiecesMakeTheSameWaveAsOneFill) {
  ToneRenderer whole(rate_hz, 8000);
  ToneRenderer pieces(rate_hz, 8000);
  EXPECT_EQ(render(whole, {523, 2}, 100000), render(pieces, {523, 2}, 7));
}

// Lengths are counted on the running total: a thousand one-tick clicks
// last exactly as long as a thousand ticks, not a thousand rounded clicks.
TEST(SquareWave, ManyShortTonesDoNotDrift) {
  ToneRenderer r(rate_hz, 8000);
  std::size_t total = 0;
  for (int i = 0; i < 1000; ++i) total += render(r, {i % 2 ? 130.0 : 0.0, 1}).size();
  EXPECT_EQ(total, static_cast<std::size_t>(std::llround(1000 / ticks_per_second * rate_hz)));
}

// Rests and tones that cannot sound are silence of their length; tones
// without a sensible length are nothing.
TEST(SquareWave, SilenceAndOddTones) {
  struct Case {
    Tone tone;
    std::size_t samples;
  };
  const auto one_tick = static_cast<std::size_t>(std::llround(rate_hz / ticks_per_second));
  const Case cases[] = {
      {{0, 1}, one_tick},              // a rest
      {{rate_hz / 2.0, 1}, one_tick},  // too high to draw
      {{-50, 1}, one_tick},            // nonsense frequency
      {{std::nan(""), 1}, one_tick},
      {{440, 0}, 0},  // no length
      {{440, -3}, 0},
      {{440, std::nan("")}, 0},
      {{440, INFINITY}, 0},
  };
  for (const Case& c : cases) {
    ToneRenderer r(rate_hz, 8000);
    const auto s = render(r, c.tone);
    EXPECT_EQ(s.size(), c.samples) << c.tone.freq_hz << " Hz " << c.tone.duration_ticks << " ticks";
    for (std::int16_t v : s) ASSERT_EQ(v, 0);
  }
}

TEST(SquareWave, LongestToneIsThePcLimit) {
  ToneRenderer r(rate_hz, 8000);
  r.begin({440, 1e12});
  EXPECT_EQ(r.remaining_samples(), std::llround(longest_tone_ticks / ticks_per_second * rate_hz));
}

}  // namespace
}  // namespace kestrave
