// A reading file as the readings disk may hold it: any bytes, loaded as an
// on-screen reading (r1) and as a manual reading's word count (r11). The
// on-screen reading has 1 to 200 lines of exactly 60 characters and the
// rest of the text buffer empty; a word count is a number.
#include <cmath>

#include "fuzz_support.hpp"
#include "platform/pc_error.hpp"
#include "readings/reading_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  FakeMachine& m = fuzz::machine();
  const std::string bytes = fuzz::bytes_of(data, size);
  m.put_file('A', "R1", bytes);
  m.put_file('A', "R11", bytes);
  try {
    const OnScreenReading reading = load_on_screen_reading(m.drives(), "r1");
    const auto lines = static_cast<std::size_t>(reading.head.lines);
    fuzz::expect(lines >= 1 && lines <= text_buffer_lines, "a reading holds 1 to 200 lines");
    fuzz::expect(std::isfinite(reading.head.words), "the word count is finite");
    for (std::size_t i = 0; i < text_buffer_lines; ++i)
      fuzz::expect(reading.text[i].size() == (i < lines ? reading_line_chars : 0), "lines of 60, then nothing");
  } catch (const PcError&) {
  }
  try {
    const ManualWordCount count = load_manual_word_count(m.drives(), "r11");
    fuzz::expect(is_number_text(count.text) && std::isfinite(count.value), "a word count is a number");
  } catch (const PcError&) {
  }
  return 0;
}
