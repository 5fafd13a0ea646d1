// The comma-separated item reader over any bytes: texts and numbers asked
// for in an order the input chooses, until the data runs out. Every item
// keeps to 255 characters, every number is finite, and every item read
// moves on, so the data always ends.
#include <cmath>

#include "fuzz_support.hpp"
#include "platform/pc_error.hpp"
#include "shell/item_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const unsigned order = fuzz::take_byte(input);  // bit i: item i (mod 8) is a number
  ItemReader reader{std::string(input)};
  bool ended = false;
  // No item is empty of bytes except at the end, so input.size() + 1 asks
  // always reach the end of the data.
  for (std::size_t i = 0; i <= input.size() + 1 && !ended; ++i) {
    try {
      if (order >> (i % 8) & 1u) {
        fuzz::expect(std::isfinite(reader.number()), "a number item is finite");
      } else {
        fuzz::expect(reader.text().size() <= max_item_chars, "a text item holds at most 255 characters");
      }
    } catch (const PcError& e) {
      fuzz::expect(e.code() == err::input_past_end, "the reader fails only with input past end");
      fuzz::expect(reader.at_end(), "input past end only at the end of the data");
      ended = true;
    }
  }
  fuzz::expect(ended, "every item read moves on, so the data ends");
  return 0;
}
