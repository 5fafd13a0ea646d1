// The settings of the emulated PC, read from the environment once at
// start-up. A value the program does not know stops it before the screen
// opens.
#pragma once

#include <cstddef>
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
  bool printer_default = true;  // the default printer file, whose folder is made if missing
  std::string sound = "on";     // "on", "off", "wav:FILE"
  std::string support_phone;
  std::string state_dir;     // for the log
  std::string programs_dir;  // the installed programs, the running one's folder
};

class SettingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* default_support_phone = "1-800-555-0134";

// The settings, each with what it sets, the values it takes (as a refusal
// names them) and its default. --help prints this table; the README and the
// manual pages say the same.
enum class Setting { drive_a, drive_b, drives, display, machine, printer, sound, support_phone };

struct SettingInfo {
  Setting setting;
  const char* name;
  const char* meaning;
  const char* values;
  const char* default_value;
};

inline constexpr SettingInfo settings_table[] = {
    {Setting::drive_a, "KESTRAVE_DRIVE_A", "folder of drive A (program and readings disks)", "a directory",
     "the installed share/kestrave/disk-a"},
    {Setting::drive_b, "KESTRAVE_DRIVE_B", "folder of drive B (the data disk)", "a directory",
     "$XDG_DATA_HOME/kestrave/disk-b, made if missing"},
    {Setting::drives, "KESTRAVE_DRIVES", "number of diskette drives", "1, 2, 3 or 4", "2"},
    {Setting::display, "KESTRAVE_DISPLAY", "the display adapter", "color or mono", "color"},
    {Setting::machine, "KESTRAVE_MACHINE", "the model of PC", "pc or pcjr", "pc"},
    {Setting::printer, "KESTRAVE_PRINTER", "where printing goes (lp: CUPS as text, lp-raw: raw)",
     "a file, lp, lp:DEST, lp-raw or lp-raw:DEST", "$XDG_DATA_HOME/kestrave/lpt1.txt"},
    {Setting::sound, "KESTRAVE_SOUND", "the speaker: played, silent or written to a WAV file", "on, off or wav:FILE",
     "on (silent without a sound device)"},
    {Setting::support_phone, "KESTRAVE_SUPPORT_PHONE", "the support number the report program shows",
     "a telephone number of 1 to 20 characters", default_support_phone},
};
constexpr bool settings_in_order() {
  std::size_t i = 0;
  for (const SettingInfo& info : settings_table)
    if (static_cast<std::size_t>(info.setting) != i++) return false;
  return i == static_cast<std::size_t>(Setting::support_phone) + 1;
}
static_assert(settings_in_order(), "one row per setting, in the order of the enum");

const SettingInfo& setting_info(Setting setting);

// The settings part of --help, from the table.
std::string settings_help();

// The user's home folder in the password database, if it names one.
std::optional<std::string> password_database_home();

// lookup returns the value of an environment variable, or nothing.
// program_dir is the folder of the running program, from which the
// installed disk-a is found. The data and state folders follow the XDG
// base directory rules: XDG_DATA_HOME and XDG_STATE_HOME count only when
// absolute, else they are under the home, which is HOME when it is an
// absolute path, else the password database's (account_home). With no
// home at all where one is needed, SettingError.
MachineSettings read_settings(const std::function<std::optional<std::string>(const std::string&)>& lookup,
                              const std::string& program_dir,
                              const std::function<std::optional<std::string>()>& account_home = password_database_home);

}  // namespace kestrave
