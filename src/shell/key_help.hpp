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
};

struct KeyHelpLine {
  std::string_view text;
  int column;
};

// Line 7 (paced exercises) depends on the menu item number; the table holds
// the skill builders' form.
inline const std::array<KeyHelpLine, 12> key_help_lines = {{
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
    {"<F2> STORE INFORMATION  <F6> PRINT PAGE", 3},
}};

inline constexpr std::string_view window_reading_key_help = "<F3> FASTER  <F4> SLOWER  <F5> PAUSE";

// Clears the key-help line and shows one of the table's lines.
void show_key_help_line(Session& s, KeyHelp line);
// The paced key-help line the menu item number chooses: the skill
// builders' (below 9), the window reading's (12), or the timed stage's.
void show_paced_key_help(Session& s, int menu_item_number);

}  // namespace kestrave
