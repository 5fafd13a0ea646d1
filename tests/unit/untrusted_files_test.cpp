#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/fake/fake_machine.hpp"
#include "platform/pc_error.hpp"
#include "readings/reading_files.hpp"
#include "skills/recognition_list.hpp"
#include "student/student_file.hpp"

namespace kestrave {
namespace {

// Bytes of every kind, with the record form's own characters made common,
// so the readers meet quotes, commas, line ends and the end-of-file
// character in every order.
std::string garbage(std::uint64_t& state, std::size_t length) {
  static constexpr char frequent[] = {'"', ',', '\r', '\n', ' ', '\x1a', '^', '~', '1', '.', '-', 'e'};
  std::string out;
  for (std::size_t i = 0; i < length; ++i) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto r = static_cast<unsigned>(state >> 33);
    out += r % 3 == 0 ? frequent[r / 3 % sizeof frequent] : static_cast<char>(r & 0xFF);
  }
  return out;
}

// Whatever a file holds, every reader either reads it or fails with a PC
// error for the error screen; nothing else may happen.
TEST(UntrustedFiles, EveryReaderSurvivesAnyBytes) {
  FakeMachine m;
  std::uint64_t state = 1985;
  for (int round = 0; round < 400; ++round) {
    const std::string bytes = garbage(state, static_cast<std::size_t>(round % 40 == 0 ? 5000 : round * 3));
    m.put_file('A', "FILE", bytes);
    m.put_file('B', "FILE", bytes);
    const auto survives = [&](const auto& read) {
      try {
        read();
      } catch (const PcError&) {
      }
    };
    survives([&] { read_student_items(m.drives(), "b:FILE"); });
    survives([&] { load_recognition_list(m.drives(), "FILE"); });
    survives([&] { load_on_screen_reading(m.drives(), "FILE"); });
    survives([&] { load_manual_word_count(m.drives(), "FILE"); });
    survives([&] { load_quiz(m.drives(), "FILE"); });
    survives([&] { m.drives().read_record("b:FILE", 31, 1 + round % 7); });
  }
}

}  // namespace
}  // namespace kestrave
