// The tune notation over any text: a tune of tones with finite, not
// negative frequencies and lengths, or an illegal function call.
#include <cmath>

#include "fuzz_support.hpp"
#include "platform/pc_error.hpp"
#include "platform/tune.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  try {
    const ParsedTune tune = parse_tune(fuzz::bytes_of(data, size));
    fuzz::expect(tune.tones.size() <= 2 * size, "at most a tone and a rest a character");
    for (const Tone& tone : tune.tones) {
      fuzz::expect(std::isfinite(tone.freq_hz) && tone.freq_hz >= 0, "a frequency is finite");
      fuzz::expect(std::isfinite(tone.duration_ticks) && tone.duration_ticks >= 0, "a length is finite");
    }
  } catch (const PcError& e) {
    fuzz::expect(e.code() == err::illegal_function_call, "a bad tune is an illegal function call");
  }
  return 0;
}
