// What the screen primitives need of a program's run state. Both programs'
// run states begin with this block.
#pragma once

#include <string>

#include "platform/machine.hpp"

namespace kestrave {

struct Session {
  explicit Session(Machine& m) : machine(m) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Machine& machine;
  int normal_colour = 7;
  std::string last_key;
  std::string field_text;
  // 78 blanks: clears a row from column 2 to column 79.
  const std::string blank_line = std::string(78, ' ');

  Screen& screen() { return machine.screen(); }
};

}  // namespace kestrave
