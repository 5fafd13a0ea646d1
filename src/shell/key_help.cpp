#include "shell/key_help.hpp"

#include "shell/screen_ops.hpp"

namespace kestrave {

void show_key_help_line(Session& s, KeyHelp line) {
  const KeyHelpLine& l = key_help_lines[static_cast<std::size_t>(line) - 1];
  show_key_help(s, l.text, l.column);
}

void show_paced_key_help(Session& s, int menu_item_number) {
  if (menu_item_number < 9) show_key_help_line(s, KeyHelp::paced);
  else if (menu_item_number == 12) show_key_help(s, window_reading_key_help, 3);
  else show_key_help_line(s, KeyHelp::timed_stage);
}

}  // namespace kestrave
