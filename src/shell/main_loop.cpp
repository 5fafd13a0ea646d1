#include "shell/main_loop.hpp"

#include <algorithm>
#include <string>

#include "platform/keys.hpp"
#include "shell/end_question.hpp"
#include "shell/key_bindings.hpp"
#include "shell/key_help.hpp"
#include "shell/screen_ops.hpp"
#include "shell/tunes.hpp"

namespace kestrave {

namespace {

// Where the menus stand. It lives as long as one entry of the main loop:
// every entry starts again on the first menu.
struct MenuBar {
  Trainer& t;
  int current_menu = 1;
  int current_item = 1;
  // The characters under an open pull-down box, row by row.
  std::string save_buffer = std::string(255, ' ');

  const Menu& menu() const { return menus[static_cast<std::size_t>(current_menu - 1)]; }
};

// Right and left along the bar, up and down in a box; no wrap-around.
constexpr MoveKey bar_moves[] = {{'6', 'M', +1}, {'4', 'K', -1}};
constexpr MoveKey box_moves[] = {{'8', 'H', -1}, {'2', 'P', +1}};

void print_title(MenuBar& bar, bool highlighted) {
  if (highlighted) set_reverse_video(bar.t);
  print_at(bar.t, 2, bar.menu().title_col, " " + std::string(bar.menu().title) + " ");
  set_normal_colours(bar.t);
}

// Entry i (from 1) of a menu between blanks, as wide as the menu's longest.
std::string entry_text(const Menu& m, int i) {
  std::string text(menu_entries[static_cast<std::size_t>(m.base + i - 1)].text);
  text.resize(static_cast<std::size_t>(m.width - 4), ' ');
  return " " + text + " ";
}

void print_entry(MenuBar& bar, bool highlighted) {
  const Menu& m = bar.menu();
  if (highlighted) set_normal_colours(bar.t);
  else set_reverse_video(bar.t);
  print_at(bar.t, bar.current_item + 3, m.box_col + 1, entry_text(m, bar.current_item));
}

void save_under_box(MenuBar& bar) {
  const Menu& m = bar.menu();
  for (int r = 3; r <= m.count + 4; ++r)
    for (int i = 0; i < m.width; ++i)
      bar.save_buffer[static_cast<std::size_t>((r - 1) * m.width + i)] =
          static_cast<char>(bar.t.screen().char_at(r, m.box_col + i));
}

void restore_under_box(MenuBar& bar) {
  const Menu& m = bar.menu();
  set_normal_colours(bar.t);
  for (int r = m.count + 4; r >= 3; --r)
    print_line_at(bar.t, r, m.box_col,
                  std::string_view(bar.save_buffer)
                      .substr(static_cast<std::size_t>((r - 1) * m.width), static_cast<std::size_t>(m.width)));
}

void draw_box(MenuBar& bar) {
  Trainer& t = bar.t;
  const Menu& m = bar.menu();
  set_reverse_video(t);
  const std::string blank_bar(static_cast<std::size_t>(m.width), ' ');
  print_line_at(t, 3, m.box_col, blank_bar);
  for (int i = 1; i <= m.count; ++i) print_line_at(t, i + 3, m.box_col, " " + entry_text(m, i) + " ");
  print_line_at(t, m.count + 4, m.box_col, blank_bar);
  set_normal_colours(t);
  print_at(t, 4, m.box_col + 1, entry_text(m, 1));
  set_reverse_video(t);
  bar.current_item = 1;
}

bool needs_open_file(int number) { return menu_entries[static_cast<std::size_t>(number - 1)].needs_file; }

void draw_menu_bar(MenuBar& bar) {
  const int kept = bar.current_menu;
  for (int m = 1; m <= static_cast<int>(menus.size()); ++m) {
    bar.current_menu = m;
    print_title(bar, m == kept);
  }
  bar.current_menu = kept;
}

// The menu-bar keys until Enter opens the pull-down of the current menu.
void menu_bar_keys(MenuBar& bar) {
  Trainer& t = bar.t;
  Speaker& speaker = t.machine.speaker();
  std::string key;
  for (;;) {
    if (key == keys::enter) {
      speaker.tone(523, 2);
      return;
    }
    key = key_wait(t);
    const int step = move_step(bar_moves, key);
    if (step != 0) {
      print_title(bar, false);
      bar.current_menu += step;
    }
    bar.current_menu = std::clamp(bar.current_menu, 1, static_cast<int>(menus.size()));
    print_title(bar, true);
    speaker.tone(130, 1);
  }
}

// Opens the pull-down of the current menu and runs the chosen command.
void pull_down_menu(MenuBar& bar, const DispatchTable& handlers) {
  Trainer& t = bar.t;
  Speaker& speaker = t.machine.speaker();
  const Menu& m = bar.menu();
  draw_menu_bar(bar);
  save_under_box(bar);
  show_key_help_line(t, KeyHelp::pull_down);
  draw_box(bar);
  std::string key;
  while (key != keys::enter && key != keys::esc) {
    key = key_wait(t);
    const int step = move_step(box_moves, key);
    if (step != 0) {
      print_entry(bar, false);
      bar.current_item += step;
    }
    bar.current_item = std::clamp(bar.current_item, 1, m.count);
    print_entry(bar, true);
    set_reverse_video(t);
    speaker.tone(200, 1);
  }
  speaker.tone(523, 2);
  set_normal_colours(t);
  restore_under_box(bar);
  if (key == keys::esc) return;

  const int number = m.base + bar.current_item;
  if (needs_open_file(number) && t.file_open_flag != 1) {
    prompt_position(t);
    t.screen().print("PLEASE OPEN A DATA FILE!!!");
    speaker.play(tunes::refusal);
    clear_prompt_line(t);
    return;
  }
  if (const ItemHandler& handler = handler_for(handlers, number)) {
    try {
      handler(t);
    } catch (const ExerciseEnded&) {
      // The student ended an exercise while it ran: nothing was stored, and
      // its screen goes.
      set_normal_colours(t);
      clear_work_rows(t, 4, 24);
    }
    // An exercise may have written over the frame (a recognition list's
    // widest lines start on its left edge): the menus find it whole.
    draw_screen_frame(t);
  }
}

}  // namespace

void main_loop(Trainer& t, const DispatchTable& handlers) {
  MenuBar bar{t};
  clear_prompt_line(t);
  for (;;) {
    draw_menu_bar(bar);
    show_key_help_line(t, KeyHelp::menu_bar);
    menu_bar_keys(bar);
    pull_down_menu(bar, handlers);
  }
}

}  // namespace kestrave
