// DOS file names over any text (a name typed, or one a hand-off file holds):
// a name the check takes is a drive and an 8.3 name of the characters DOS
// allows, so it stays inside its drive's folder; and the drives open only
// such names.
#include "fuzz_support.hpp"
#include "platform/dos_name.hpp"
#include "platform/pc_error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  const std::string text = fuzz::bytes_of(data, size);
  const auto name = parse_dos_name(text);
  if (name) {
    fuzz::expect(name->drive == 'A' || name->drive == 'B', "drive A or B");
    fuzz::expect(!name->base.empty() && name->base.size() <= 8 && name->extension.size() <= 3, "an 8.3 name");
    for (const char c : name->base + name->extension) fuzz::expect(is_dos_name_char(c), "characters DOS allows");
    const std::string file = name->file_name();
    fuzz::expect(file.find('/') == std::string::npos && file != "." && file != "..", "inside the drive's folder");
  }
  try {
    fuzz::machine().drives().exists(text);
    fuzz::machine().drives().read_file(text);
  } catch (const PcError& e) {
    fuzz::expect(name ? e.code() != err::bad_file_number : e.code() == err::bad_file_number,
                 "only a name that is not a DOS name is refused as one");
  }
  return 0;
}
