// The terminal key decoder over any bytes, arriving in pieces with pauses
// between them that the input chooses: every key it gives is a PC key text
// (one character, or NUL and a scan code), and after a long enough pause
// nothing is held back.
#include "fuzz_support.hpp"
#include "platform/real/key_decoder.hpp"

namespace {

void expect_keys(const std::vector<std::string>& keys) {
  for (const std::string& key : keys)
    kestrave::fuzz::expect(key.size() == 1 || (key.size() == 2 && key[0] == '\0'), "a key is a PC key text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  KeyDecoder decoder;
  std::int64_t now_us = 0;
  // Pieces: a byte with its length (low 4 bits, up to 15) and the pause
  // before it (high 4 bits, in steps of 2 ms), then the piece's bytes.
  while (!input.empty()) {
    const unsigned head = fuzz::take_byte(input);
    const std::size_t length = std::min<std::size_t>(head & 0x0fu, input.size());
    now_us += static_cast<std::int64_t>(head >> 4) * 2'000;
    if (head >> 4 == 15) expect_keys(decoder.idle(now_us));
    expect_keys(decoder.feed(input.substr(0, length), now_us));
    input.remove_prefix(length);
  }
  now_us += KeyDecoder::esc_wait_us;
  const std::vector<std::string> last = decoder.idle(now_us);
  expect_keys(last);
  fuzz::expect(last.size() <= 2, "a cut-off unit gives at most Esc and one key");
  fuzz::expect(decoder.idle(now_us + KeyDecoder::esc_wait_us).empty(), "nothing is held after the wait");
  return 0;
}
