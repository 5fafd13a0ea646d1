// The settings of the emulated PC, read from the environment once at
// start-up. A value the program does not know stops it before the screen
// opens.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace kestrave {

struct MachineSettings {
  std::string drive_a_dir;
  std::string drive_b_dir;
  bool drive_b_default = true;  // made if missing
  int drives = 2;
  bool monochrome = false;
  bool pcjr = false;
  std::string printer = "";     // a file path, "lp", "lp:DEST", "lp-raw", "lp-raw:DEST"
  std::string sound = "on";     // "on", "off", "wav:FILE"
  std::string support_phone;
  std::string state_dir;        // for the log
};

class SettingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* default_support_phone = "1-800-555-0134";

// lookup returns the value of an environment variable, or nothing.
// program_dir is the folder of the running program, from which the
// installed disk-a is found.
MachineSettings read_settings(const std::function<std::optional<std::string>(const std::string&)>& lookup,
                              const std::string& program_dir);

}  // namespace kestrave
