/*
 * Picks a row of the key-help table: KeyHelp counts from 1, the array from 0.
 */
#include "shell/key_help.hpp"

#include "shell/screen_ops.hpp"

namespace kestrave {

void show_key_help_line(Session& s, KeyHelp line) {
  const KeyHelpLine& l = key_help_lines[static_cast<std::size_t>(line) - 1];
  show_key_help(s, l.text, l.column);
}

}  // namespace kestrave
