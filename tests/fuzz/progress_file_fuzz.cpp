// The progress-record file as the data disk may hold it: any bytes, any
// length. Every record number reads 31 characters: the bytes at its offset,
// filled with blanks past the end of the file; a record number the input
// chooses (however large) reads so too.
#include <cstring>

#include "fuzz_support.hpp"
#include "platform/pc_error.hpp"
#include "student/progress_record.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::int64_t chosen = 0;
  const std::size_t head = std::min<std::size_t>(sizeof chosen, input.size());
  if (head > 0) std::memcpy(&chosen, input.data(), head);
  FakeMachine& m = fuzz::machine();
  const std::string file(input);
  m.put_file('B', "JO-.DAT", file);
  const auto expected = [&file](std::uint64_t n) {
    std::string record(progress_record_length, ' ');
    const std::uint64_t offset = (n - 1) * progress_record_length;
    if (n - 1 < file.size() / progress_record_length + 1 && offset < file.size())
      record.replace(0, std::min(progress_record_length, file.size() - offset), file, offset, progress_record_length);
    return record;
  };
  const std::int64_t records = static_cast<std::int64_t>(file.size() / progress_record_length);
  for (std::int64_t n = 1; n <= records + 1; ++n) {
    const std::string record = m.drives().read_record("b:JO-.dat", progress_record_length, n);
    fuzz::expect(record == expected(static_cast<std::uint64_t>(n)), "a record reads as its 31 bytes, blank past the end");
  }
  try {
    const std::string record = m.drives().read_record("b:JO-.dat", progress_record_length, chosen);
    fuzz::expect(chosen >= 1, "a record number below 1 is refused");
    fuzz::expect(record == expected(static_cast<std::uint64_t>(chosen)), "any record number reads its record or blanks");
  } catch (const PcError&) {
    fuzz::expect(chosen < 1, "only a record number below 1 is refused");
  }
  return 0;
}
