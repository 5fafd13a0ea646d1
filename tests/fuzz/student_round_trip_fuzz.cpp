// Whatever the student file reader accepts, the writer writes, and the
// reader reads back as the same student: every text as it was and every
// number with the number text it had. A second write gives the same bytes.
#include "fuzz_support.hpp"
#include "platform/pc_error.hpp"
#include "shell/number_form.hpp"
#include "student/student_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  FakeMachine& m = fuzz::machine();
  m.put_file('B', "JO-", fuzz::bytes_of(data, size));
  StudentRecord first;
  try {
    first = read_student_items(m.drives(), "b:JO-");
  } catch (const PcError&) {
    return 0;  // not a student file: nothing to write back
  }
  try {
    write_student_items(m.drives(), "b:JO-", first);
  } catch (const PcError&) {
    fuzz::expect(false, "the writer writes what the reader accepted");
  }
  const std::string written = m.file('B', "JO-").value_or("");
  const StudentRecord second = read_student_items(m.drives(), "b:JO-");
  for (auto item : student_text_items) fuzz::expect(first.*item == second.*item, "a text reads back the same");
  for (auto item : student_number_items)
    fuzz::expect(number_text(first.*item) == number_text(second.*item), "a number reads back the same");
  write_student_items(m.drives(), "b:JO-", second);
  fuzz::expect(m.file('B', "JO-").value_or("") == written, "a second write gives the same bytes");
  return 0;
}
