// The hardware values the programs probe at start-up.
#pragma once

#include <cstdint>

namespace kestrave {

inline constexpr std::uint8_t machine_byte_pc = 255;
inline constexpr std::uint8_t machine_byte_pcjr = 253;

struct Hardware {
  std::uint8_t machine_byte = machine_byte_pc;
  // Bits 4-5 initial video mode (3 = monochrome 80 x 25, 2 = colour 80 x 25),
  // bits 6-7 number of diskette drives minus one, bit 0 diskettes present.
  std::uint8_t equipment_byte = 0x61;
};

Hardware make_hardware(bool pcjr, bool monochrome, int drives);

}  // namespace kestrave
