// The report program's run state: the shared session and the chosen view.
#pragma once

#include <string>

#include "shell/session.hpp"

namespace kestrave {

struct Reporter : Session {
  explicit Reporter(Machine& m) : Session(m, "ENTER YOUR NAME HERE") {}

  // The key that chose the table ("R", "r") or the graph ("G", "g").
  std::string chosen_view;
};

}  // namespace kestrave
