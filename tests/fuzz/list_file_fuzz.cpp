// A recognition list as the program disk may hold it: any bytes, read as
// the drill loads it, then checked against the limits the drill needs. A
// list that passes keeps every target and candidate on the screen and has
// answers the student can give.
#include <cmath>

#include "fuzz_support.hpp"
#include "platform/pc_error.hpp"
#include "skills/recognition_limits.hpp"
#include "skills/recognition_list.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  FakeMachine& m = fuzz::machine();
  m.put_file('A', "W1", fuzz::bytes_of(data, size));
  RecognitionList list;
  try {
    list = load_recognition_list(m.drives(), "w1");
  } catch (const PcError&) {
    return 0;
  }
  for (const auto& item : list.items) fuzz::expect(item.find('~') == std::string::npos, "no comma marker is left");
  bool within_limits = true;
  try {
    check_drill_limits(list);
  } catch (const PcError&) {
    within_limits = false;
  }
  for (int e = 1; e <= recognition_exercises; ++e) {
    const RecognitionExercise ex = recognition_exercise(list, e);
    const int target_col = target_column(ex.target.size());
    const int candidate_col = candidate_column(ex.width);
    if (!within_limits) continue;
    fuzz::expect(ex.answer >= 1 && ex.answer <= 9 && std::floor(ex.answer) == ex.answer, "the answer is a key 1-9");
    fuzz::expect(target_col >= 1 && target_col + static_cast<int>(ex.target.size()) - 1 <= 80,
                 "the target stays on its row");
    fuzz::expect(candidate_col >= 1, "the candidates start on the screen");
  }
  return 0;
}
