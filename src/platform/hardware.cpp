/*
 * Packs the machine options into the probed bytes, holding the drive count within 1 to 4.
 */
#include "platform/hardware.hpp"

#include <algorithm>

namespace kestrave {

Hardware make_hardware(bool pcjr, bool monochrome, int drives) {
  Hardware hw;
  hw.machine_byte = pcjr ? machine_byte_pcjr : machine_byte_pc;
  const int video = monochrome ? 3 : 2;
  const int drive_bits = std::clamp(drives, 1, 4) - 1;
  // Two colour drives give 0x40 | 0x20 | 0x01 = 0x61.
  hw.equipment_byte = static_cast<std::uint8_t>((drive_bits << 6) | (video << 4) | 0x01);
  return hw;
}

}  // namespace kestrave
