// The settings over any environment: each NUL-ended entry of the input is
// one variable, its first byte choosing which, the rest its value. The
// settings are read, or refused with a setting error before anything starts;
// what is read keeps to the values the machine knows.
#include <map>

#include "fuzz_support.hpp"
#include "platform/settings.hpp"

namespace {

constexpr const char* names[] = {
    "KESTRAVE_DRIVE_A",
    "KESTRAVE_DRIVE_B",
    "KESTRAVE_DRIVES",
    "KESTRAVE_DISPLAY",
    "KESTRAVE_MACHINE",
    "KESTRAVE_PRINTER",
    "KESTRAVE_SOUND",
    "KESTRAVE_SUPPORT_PHONE",
    "XDG_DATA_HOME",
    "XDG_STATE_HOME",
    "HOME",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrave;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> environment;
  while (!input.empty()) {
    const std::string name = names[fuzz::take_byte(input) % std::size(names)];
    const std::size_t end = std::min(input.find('\0'), input.size());
    environment[name] = std::string(input.substr(0, end));
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  const auto lookup = [&environment](const std::string& name) -> std::optional<std::string> {
    const auto found = environment.find(name);
    if (found == environment.end()) return std::nullopt;
    return found->second;
  };
  try {
    const MachineSettings s = read_settings(lookup, "/usr/bin");
    fuzz::expect(s.drives >= 1 && s.drives <= 4, "1 to 4 drives");
    fuzz::expect(!s.drive_a_dir.empty() && !s.drive_b_dir.empty(), "both drives have a folder");
    fuzz::expect(!s.printer.empty(), "the printer is somewhere");
    fuzz::expect(s.sound == "on" || s.sound == "off" || (s.sound.rfind("wav:", 0) == 0 && s.sound.size() > 4),
                 "the sound is on, off or a WAV file");
    fuzz::expect(!s.support_phone.empty() && s.support_phone.size() <= 20, "a support number of 1 to 20 characters");
  } catch (const SettingError&) {
  }
  return 0;
}
