#include "shell/main_loop.hpp"

#include <algorithm>
#include <string>

#include "platform/keys.hpp"
#include "shell/key_help.hpp"
#include "shell/screen_ops.hpp"
#include "shell/tunes.hpp"

namespace kestrave {

namespace {

const Menu& current(const Trainer& t) { return menus[static_cast<std::size_t>(t.current_menu - 1)]; }

bool second_char_is(const std::string& key, char c) { return key.size() == 2 && key[1] == c; }

void print_title(Trainer& t, bool highlighted) {
  if (highlighted) set_reverse_video(t);
  print_at(t, 2, current(t).title_col, current(t).title);
  set_normal_colours(t);
}

void print_entry(Trainer& t, bool highlighted) {
  const Menu& m = current(t);
  if (highlighted) set_normal_colours(t);
  else set_reverse_video(t);
  print_at(t, t.current_item + 3, m.box_col + 1, m.entries[static_cast<std::size_t>(t.current_item - 1)]);
}

void save_under_box(Trainer& t) {
  const Menu& m = current(t);
  for (int r = 3; r <= m.count + 4; ++r)
    for (int i = 0; i < m.width; ++i)
      t.menu_save_buffer[static_cast<std::size_t>((r - 1) * m.width + i)] =
          static_cast<char>(t.screen().char_at(r, m.box_col + i));
}

void restore_under_box(Trainer& t) {
  const Menu& m = current(t);
  set_normal_colours(t);
  for (int r = m.count + 4; r >= 3; --r)
    print_line_at(t, r, m.box_col,
                  std::string_view(t.menu_save_buffer).substr(static_cast<std::size_t>((r - 1) * m.width),
                                                              static_cast<std::size_t>(m.width)));
}

void draw_box(Trainer& t) {
  const Menu& m = current(t);
  set_reverse_video(t);
  const std::string bar(static_cast<std::size_t>(m.width), ' ');
  print_line_at(t, 3, m.box_col, bar);
  for (int i = 0; i < m.count; ++i)
    print_line_at(t, i + 4, m.box_col, " " + std::string(m.entries[static_cast<std::size_t>(i)]) + " ");
  print_line_at(t, m.count + 4, m.box_col, bar);
  set_normal_colours(t);
  print_at(t, 4, m.box_col + 1, m.entries[0]);
  set_reverse_video(t);
  t.current_item = 1;
}

// Commands that need an open student file: all but Open Data File,
// Initialize Data Disk, Off Computer and the two of the EXIT menu.
bool needs_open_file(int number) { return number != item::open_data_file && number != item::initialize_data_disk && number < 13; }

// The menu-bar keys until Enter opens the pull-down of the current menu.
void menu_bar_keys(Trainer& t) {
  Speaker& speaker = t.machine.speaker();
  for (;;) {
    if (t.last_key == keys::enter) {
      speaker.tone(523, 2);
      t.last_key.clear();
      return;
    }
    const std::string key = key_wait(t);
    if (key == "6" || second_char_is(key, 'M')) {
      print_title(t, false);
      ++t.current_menu;
    }
    if (key == "4" || second_char_is(key, 'K')) {
      print_title(t, false);
      --t.current_menu;
    }
    t.current_menu = std::clamp(t.current_menu, 1, 5);
    print_title(t, true);
    speaker.tone(130, 1);
  }
}

}  // namespace

void draw_menu_bar(Trainer& t) {
  const int kept = t.current_menu;
  for (int m = 1; m <= 5; ++m) {
    t.current_menu = m;
    print_title(t, m == kept);
  }
  t.current_menu = kept;
}

void pull_down_menu(Trainer& t, const DispatchTable& handlers) {
  Speaker& speaker = t.machine.speaker();
  const Menu& m = current(t);
  draw_menu_bar(t);
  t.last_key.clear();
  save_under_box(t);
  show_key_help_line(t, KeyHelp::pull_down);
  draw_box(t);
  while (t.last_key != keys::enter && t.last_key != keys::esc) {
    const std::string key = key_wait(t);
    if (key == "8" || second_char_is(key, 'H')) {
      print_entry(t, false);
      --t.current_item;
    }
    if (key == "2" || second_char_is(key, 'P')) {
      print_entry(t, false);
      ++t.current_item;
    }
    t.current_item = std::clamp(t.current_item, 1, m.count);
    print_entry(t, true);
    set_reverse_video(t);
    speaker.tone(200, 1);
  }
  speaker.tone(523, 2);
  set_normal_colours(t);
  restore_under_box(t);
  if (t.last_key == keys::esc) return;

  t.menu_item_number = m.base + t.current_item;
  if (needs_open_file(t.menu_item_number) && t.file_open_flag != 1) {
    prompt_position(t);
    t.screen().print("PLEASE OPEN A DATA FILE!!!");
    speaker.play(tunes::refusal);
    clear_prompt_line(t);
    return;
  }
  const ItemHandler& handler = handlers[static_cast<std::size_t>(t.menu_item_number - 1)];
  if (handler) handler(t);
}

void main_loop(Trainer& t, const DispatchTable& handlers) {
  t.current_menu = 1;
  clear_prompt_line(t);
  for (;;) {
    draw_menu_bar(t);
    show_key_help_line(t, KeyHelp::menu_bar);
    t.last_key.clear();
    menu_bar_keys(t);
    pull_down_menu(t, handlers);
  }
}

}  // namespace kestrave
