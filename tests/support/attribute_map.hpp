// The attribute bytes of the whole screen as one letter a cell, 25 lines of
// 80, so a test can write out where the colours are:
//   .  normal text (7 on 0)        r  reverse video (0 on 7)
//   W  bright text (15 on 0)       b  blinking text (23 on 0)
//   ?  any other attribute
#pragma once

#include <string>

#include "platform/screen.hpp"

namespace kestrave::testing {

inline std::string attribute_map(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= screen_rows; ++row) {
    for (int col = 1; col <= screen_cols; ++col) {
      switch (screen.attr_at(row, col)) {
        case 0x07: out += '.'; break;
        case 0x70: out += 'r'; break;
        case 0x0F: out += 'W'; break;
        case 0x87: out += 'b'; break;
        default: out += '?'; break;
      }
    }
    out += '\n';
  }
  return out;
}

}  // namespace kestrave::testing
