/*
 * Checks how read_settings turns environment variables into folders and machine choices, and how
 * make_hardware packs such choices into bytes. The settings cases go through read(), which puts a
 * map in place of the real environment and a fixed answer in place of the password database, so
 * the results don't depend on the account that runs them. Refused values must surface as a
 * SettingError, and its text is checked as well as its type.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/hardware.hpp"
#include "platform/settings.hpp"

namespace kestrave {
namespace {

// The settings of the environment env, for an account whose home in the
// password database is account_home.
MachineSettings read(const std::map<std::string, std::string>& env,
                     std::optional<std::string> account_home = "/home/from-passwd") {
  return read_settings(
      [&](const std::string& name) -> std::optional<std::string> {
        // The lookup keeps a missing name apart from an empty value: {"HOME", ""} arrives as an
        // empty string, an absent HOME as nullopt. The home cases below rely on both.
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
      },
      "/opt/k/bin", [account_home] { return account_home; });
}

TEST(Settings, DefaultsFollowTheInstallAndTheDataFolder) {
  const MachineSettings s = read({{"HOME", "/home/u"}});
  // The path is compared as text, so the ".." after the given program folder has to stay in it; a
  // resolved path would fail here.
  EXPECT_EQ(s.drive_a_dir, "/opt/k/bin/../share/kestrave/disk-a");
  EXPECT_EQ(s.drive_b_dir, "/home/u/.local/share/kestrave/disk-b");
  EXPECT_EQ(s.printer, "/home/u/.local/share/kestrave/lpt1.txt");
  EXPECT_EQ(s.drives, 2);
  EXPECT_FALSE(s.monochrome);
  EXPECT_FALSE(s.pcjr);
  EXPECT_EQ(read({{"XDG_DATA_HOME", "/d"}}).drive_b_dir, "/d/kestrave/disk-b");
}

// Without a usable HOME the home comes from the password database, so the
// data disk is the same wherever the trainer is started; a relative XDG
// folder is ignored; with no home at all the program refuses to start.
TEST(Settings, TheHomeAndTheXdgFolders) {
  const struct {
    const char* what;
    std::map<std::string, std::string> env;
    // An empty string counts as no home too: the last case passes "" and is refused although
    // XDG_STATE_HOME is absolute, because the data folder still needs a home.
    std::optional<std::string> account_home;
    const char* drive_b;  // nullptr: refused
    const char* state;
  } cases[] = {
      {"HOME unset", {}, "/home/pw", "/home/pw/.local/share/kestrave/disk-b", "/home/pw/.local/state/kestrave"},
      {"HOME empty",
       {{"HOME", ""}},
       "/home/pw",
       "/home/pw/.local/share/kestrave/disk-b",
       "/home/pw/.local/state/kestrave"},
      {"HOME relative",
       {{"HOME", "u"}},
       "/home/pw",
       "/home/pw/.local/share/kestrave/disk-b",
       "/home/pw/.local/state/kestrave"},
      {"relative XDG folders",
       {{"HOME", "/home/u"}, {"XDG_DATA_HOME", "data"}, {"XDG_STATE_HOME", "./state"}},
       "/home/pw",
       "/home/u/.local/share/kestrave/disk-b",
       "/home/u/.local/state/kestrave"},
      {"absolute XDG folders need no home",
       {{"XDG_DATA_HOME", "/d"}, {"XDG_STATE_HOME", "/s"}},
       std::nullopt,
       "/d/kestrave/disk-b",
       "/s/kestrave"},
      {"no home at all", {{"HOME", ""}}, std::nullopt, nullptr, nullptr},
      {"no home and a relative XDG folder", {{"XDG_DATA_HOME", "d"}, {"XDG_STATE_HOME", "/s"}}, "", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    if (!c.drive_b) {
      // A refusal has to be thrown; a normal return reaches ADD_FAILURE, and there are no settings
      // to compare afterwards.
      try {
        read(c.env, c.account_home);
        ADD_FAILURE() << c.what;
      } catch (const SettingError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "no home folder: HOME is not set (or not an absolute path) and the password database names none; "
                  "set HOME, or XDG_DATA_HOME and XDG_STATE_HOME")
            << c.what;
      }
      continue;
    }
    const MachineSettings s = read(c.env, c.account_home);
    EXPECT_EQ(s.drive_b_dir, c.drive_b) << c.what;
    EXPECT_EQ(s.state_dir, c.state) << c.what;
  }
}

TEST(Settings, UnknownValuesNameTheSettingAndItsValues) {
  const struct {
    const char* name;
    const char* value;
    const char* allowed;
  } cases[] = {
      {"KESTRAVE_DRIVES", "7", "1, 2, 3 or 4"},          {"KESTRAVE_DRIVES", "0", "1, 2, 3 or 4"},
      {"KESTRAVE_DISPLAY", "cga", "color or mono"},      {"KESTRAVE_MACHINE", "xt", "pc or pcjr"},
      {"KESTRAVE_SOUND", "loud", "on, off or wav:FILE"}, {"KESTRAVE_PRINTER", "lp:", "lp:DEST"},
  };
  for (const auto& c : cases) {
    try {
      // Only the variable under test is set, so the home comes from read's default account and
      // can't be the reason for the refusal.
      read({{c.name, c.value}});
      ADD_FAILURE() << c.name;
    } catch (const SettingError& e) {
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos);
      EXPECT_NE(std::string(e.what()).find(c.allowed), std::string::npos) << e.what();
    }
  }
}

TEST(Hardware, EquipmentByteCarriesDisplayAndDrives) {
  const Hardware one_mono = make_hardware(false, true, 1);
  // Bits 4 and 5 hold the display (3 for mono, 2 for color) and bits 6 and 7 the number of drives
  // less one, so 1, 2 and 4 drives give 0, 1 and 3.
  EXPECT_EQ((one_mono.equipment_byte & 0x30) >> 4, 3);
  EXPECT_EQ((one_mono.equipment_byte & 0xC0) >> 6, 0);
  const Hardware jr = make_hardware(true, false, 2);
  EXPECT_EQ(jr.machine_byte, 253);
  EXPECT_EQ((jr.equipment_byte & 0x30) >> 4, 2);
  EXPECT_EQ((jr.equipment_byte & 0xC0) >> 6, 1);
  EXPECT_EQ((make_hardware(false, false, 4).equipment_byte & 0xC0) >> 6, 3);
}

}  // namespace
}  // namespace kestrave
