#include <gtest/gtest.h>

#include <map>

#include "platform/hardware.hpp"
#include "platform/settings.hpp"

namespace kestrave {
namespace {

MachineSettings read(const std::map<std::string, std::string>& env) {
  return read_settings(
      [&](const std::string& name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
      },
      "/opt/k/bin");
}

TEST(Settings, DefaultsFollowTheInstallAndTheDataFolder) {
  const MachineSettings s = read({{"HOME", "/home/u"}});
  EXPECT_EQ(s.drive_a_dir, "/opt/k/bin/../share/kestrave/disk-a");
  EXPECT_EQ(s.drive_b_dir, "/home/u/.local/share/kestrave/disk-b");
  EXPECT_EQ(s.printer, "/home/u/.local/share/kestrave/lpt1.txt");
  EXPECT_EQ(s.drives, 2);
  EXPECT_FALSE(s.monochrome);
  EXPECT_FALSE(s.pcjr);
  EXPECT_EQ(read({{"XDG_DATA_HOME", "/d"}}).drive_b_dir, "/d/kestrave/disk-b");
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
