// A quiz file as the readings disk may hold it: any bytes, loaded and then
// given, the student answering 1 to every question. The quiz runs its ten
// questions whatever the file says is the right answer.
#include "fuzz_support.hpp"
#include "platform/pc_error.hpp"
#include "readings/quiz.hpp"
#include "readings/reading_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  FakeMachine& m = fuzz::machine();
  m.put_file('A', "Q1-1", fuzz::bytes_of(data, size));
  Quiz quiz;
  try {
    quiz = load_quiz(m.drives(), "q1-1");
  } catch (const PcError&) {
    return 0;
  }
  for (const auto& item : quiz) fuzz::expect(item.find('~') == std::string::npos, "no comma marker is left");
  // Ten answers and ten keys to go on; nothing is left over for the next input.
  if (m.scripted_keyboard().script_done()) {
    for (int q = 0; q < 10; ++q) m.press("1").enter();
  }
  Trainer t(m);
  const float correct = give_quiz(t, quiz, "1", "1").correct;
  fuzz::expect(correct >= 0 && correct <= 10, "0 to 10 answers are right");
  fuzz::expect(m.scripted_keyboard().script_done(), "the quiz takes one answer and one key a question");
  return 0;
}
