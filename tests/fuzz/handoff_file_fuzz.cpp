// The hand-off file as the trainer's start-up takes it over: any bytes in
// b:kvrxd beside a good student file b:JO-. The take-over opens the student
// it names or fails with a PC error; a name it opens is a student file name
// of the data drive, and the hand-off file is left with the no-file value.
#include "fuzz_support.hpp"
#include "platform/pc_error.hpp"
#include "shell/item_file.hpp"
#include "shell/run_state.hpp"
#include "student/student_file.hpp"

namespace {

const std::string good_student =
    "\"JO SMITH\",\"01/05/84\",\"00/00/00\",\"00/00/00\",\"00/00/00\",\"00/00/00\",\"00/00/00\",\"00/00/00\","
    "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1\r\n\x1a";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  FakeMachine& m = fuzz::machine();
  m.put_file('B', "JO-", good_student);
  m.put_file('B', "KVRXD", fuzz::bytes_of(data, size));
  // The key that ends "THE FILE IS OPEN"; one at a time, so no keys pile up.
  if (m.scripted_keyboard().script_done()) m.enter();
  Trainer t(m);
  t.data_drive_letter = "B ";
  try {
    take_over_handed_student(t);
  } catch (const PcError&) {
    return 0;
  }
  fuzz::expect(t.file_open_flag == 1, "a taken-over student is open");
  try {
    check_student_file_name(true, t.student_file_name);
  } catch (const PcError&) {
    fuzz::expect(false, "the student opened has a student file name of the data drive");
  }
  ItemReader handoff = ItemReader::from_file(m.drives(), "b:kvrxd");
  fuzz::expect(handoff.text() == t.first_handoff_item, "the first item is kept");
  fuzz::expect(handoff.text() == no_file_value, "the second item is the no-file value");
  return 0;
}
