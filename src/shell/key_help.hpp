// The key-help lines: the one-line summary of the command keys that row 25
// shows on each screen of the trainer.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/session.hpp"

namespace kestrave {

enum class KeyHelp {
  menu_bar = 1,
  pull_down,
  esc_menu,
  esc_escape,
  general_information,
  initialize,
  paced,
  timed_stage,
  paused,
  full_page,
  eye_exercise,
  report,
  // The window reading's form of the paced line.
  paced_window,
};

struct KeyHelpLine {
  std::string_view text;
  int column;
};

// In the order of the lines above. The paced line has two forms: the skill
// builders' and, last, the window reading's.
inline const std::array<KeyHelpLine, 13> key_help_lines = {{
    {"<Enter> ENTER PULL-DOWN MENU SELECTION  <\x1b \x1a> SELECT PULL-DOWN MENU", 3},
    {"<Esc> MENU  <Enter> ENTER MENU OPTION  <\x18 \x19> SELECT MENU OPTION", 3},
    {"<Esc> MENU", 3},
    {"<Esc> ESCAPE", 3},
    {"<Esc> MENU  <F1> MODIFY GOALS  <F6> PRINT SCREEN", 2},
    {"<Esc> MENU  <F1> MODIFY  <F2> INITIALIZE", 3},
    {"<Esc> MENU  <F3> FASTER  <F4> SLOWER  <F5> PAUSE", 3},
    {"<F3> START  <F4> STOP  <F5> PAUSE", 3},
    {"<F5> CONTINUE", 3},
    {"<F3> NEXT PAGE OF TEXT   <F5> PAUSE", 3},
    {"<Esc> MENU  <F1> MODIFY SPEED  <Enter> CONTINUE", 2},
    {"<Esc> MENU  <F2> STORE INFORMATION  <F6> PRINT PAGE", 3},
    {"<F3> FASTER  <F4> SLOWER  <F5> PAUSE", 3},
}};
static_assert(key_help_lines.size() == static_cast<std::size_t>(KeyHelp::paced_window));

// Clears the key-help line and shows one of the table's lines.
void show_key_help_line(Session& s, KeyHelp line);

}  // namespace kestrave
