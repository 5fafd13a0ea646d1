// The trainer's run state: the shared session and the values only the
// trainer's modules share. A screen's own state lives with the screen.
#pragma once

#include <string_view>

#include "shell/session.hpp"

namespace kestrave {

inline constexpr const char* no_file_value = "-+0000+-";
// Printed after every speed.
inline constexpr std::string_view speed_unit_label = " Words Per Minute";

struct Trainer : Session {
  explicit Trainer(Machine& m) : Session(m, "NAME") {}

  // 1 once a student file has been read; it stays 1.
  int file_open_flag = 0;
};

}  // namespace kestrave
