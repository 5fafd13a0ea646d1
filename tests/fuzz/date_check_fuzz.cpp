// The date check over any typed text. A date it takes is a date text of
// exactly 8 characters, digits and the separators "/" and "-", as the
// progress records need it (a month of 00 or a day of 45 pass the check, as
// does a month typed with three digits: only the length and the characters
// are certain).
#include "fuzz_support.hpp"
#include "student/date_check.hpp"

namespace {

bool is_date_text(const std::string& t) {
  return t.size() == 8 && t.find_first_not_of("-/0123456789") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  const std::string typed = fuzz::bytes_of(data, size);
  date_check(typed);
  const CheckedDate entry = checked_date_entry(typed);
  if (entry.valid) fuzz::expect(is_date_text(entry.text), "a date taken is 8 digits and separators");
  return 0;
}
