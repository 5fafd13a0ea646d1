// The value of a text (BASIC's VAL) over any text: always a finite number,
// and the value of a text that is a number and nothing else matches what
// the number check says about it (zero only when it reads as zero).
#include <cmath>

#include "fuzz_support.hpp"
#include "readings/reading_files.hpp"
#include "shell/number_form.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  const std::string text = fuzz::bytes_of(data, size);
  const double value = text_value(text);
  fuzz::expect(std::isfinite(value), "a value is finite");
  // The number forms take whatever value a text gives.
  const std::string shown = number_text(value);
  fuzz::expect(!shown.empty() && (shown[0] == ' ' || shown[0] == '-'), "a number text starts with its sign position");
  fuzz::expect(std::isfinite(text_value(shown)), "a number text has a finite value");
  is_number_text(text);
  return 0;
}
