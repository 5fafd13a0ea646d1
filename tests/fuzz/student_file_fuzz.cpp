// The student file as the data disk may hold it: any bytes, read by the
// reader both programs use. It reads 30 items or fails with a PC error for
// the error screen; the texts keep to the item length and the numbers are
// finite single-precision values.
#include <cmath>

#include "fuzz_support.hpp"
#include "platform/pc_error.hpp"
#include "shell/item_file.hpp"
#include "student/student_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  FakeMachine& m = fuzz::machine();
  m.put_file('B', "JO-", fuzz::bytes_of(data, size));
  try {
    const StudentRecord record = read_student_items(m.drives(), "b:JO-");
    for (auto item : student_text_items)
      fuzz::expect((record.*item).size() <= max_item_chars, "a text keeps to the item length");
    for (auto item : student_number_items) fuzz::expect(std::isfinite(record.*item), "a number is finite");
  } catch (const PcError&) {
  }
  return 0;
}
