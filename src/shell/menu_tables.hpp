// The trainer's menus from one table: every entry of the pull-down menus in
// the order the bar shows them, with the menu it is under and whether it
// needs an open student file. The bar's titles, their columns, each box's
// width, the item numbers and the count all follow from it, so a new
// command is one row here (and one handler in the dispatch table).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace kestrave {

struct MenuEntry {
  std::string_view menu;  // the title of the menu it is under
  std::string_view text;  // as the box shows it, between blanks
  bool needs_file;        // refused until a student file is open
};

inline constexpr std::array menu_entries = {
    MenuEntry{"FUNCTIONS", "Open Data File", false},
    MenuEntry{"FUNCTIONS", "General Information", true},
    MenuEntry{"FUNCTIONS", "Progress Report", true},
    MenuEntry{"FUNCTIONS", "Initialize Data Disk", false},
    MenuEntry{"SKILLS", "Characters", true},
    MenuEntry{"SKILLS", "Words", true},
    MenuEntry{"SKILLS", "Phrases", true},
    MenuEntry{"SKILLS", "Eye Exercises", true},
    MenuEntry{"DRILLS", "Push Down Drill", true},
    MenuEntry{"DRILLS", "Push Up Drill", true},
    MenuEntry{"DRILLS", "Power Drill", true},
    MenuEntry{"READING", "On Computer", true},
    MenuEntry{"READING", "Off Computer", false},
    MenuEntry{"EXIT", "Load Another Program", false},
    MenuEntry{"EXIT", "Return To The System", false},
};

inline constexpr int menu_item_count = static_cast<int>(menu_entries.size());

// One pull-down menu as the bar and its box show it.
struct Menu {
  std::string_view title;  // printed between blanks at title_col
  int title_col = 0;
  int box_col = 0;  // the box's left edge, under its title
  int base = 0;     // entries of the menus before this one
  int count = 0;
  int width = 0;  // the box: the longest entry plus a blank and an edge on each side
};

namespace menu_layout {

// The first title starts in column 5; two blanks part the titles.
inline constexpr int first_title_col = 5;
inline constexpr int title_gap = 2;

constexpr int menu_count() {
  int n = 0;
  for (std::size_t i = 0; i < menu_entries.size(); ++i)
    if (i == 0 || menu_entries[i].menu != menu_entries[i - 1].menu) ++n;
  return n;
}

constexpr std::array<Menu, menu_count()> make_menus() {
  std::array<Menu, menu_count()> out{};
  int m = -1;
  int col = first_title_col;
  for (std::size_t i = 0; i < menu_entries.size(); ++i) {
    const MenuEntry& e = menu_entries[i];
    if (i == 0 || e.menu != menu_entries[i - 1].menu) {
      if (m >= 0) col += static_cast<int>(out[static_cast<std::size_t>(m)].title.size()) + 2 + title_gap;
      Menu& next = out[static_cast<std::size_t>(++m)];
      next.title = e.menu;
      next.title_col = col;
      next.box_col = col;
      next.base = static_cast<int>(i);
    }
    Menu& menu = out[static_cast<std::size_t>(m)];
    ++menu.count;
    menu.width = std::max(menu.width, static_cast<int>(e.text.size()) + 4);
  }
  return out;
}

// The entries of a menu stay together: no title comes back later.
constexpr bool menus_are_contiguous() {
  for (std::size_t i = 1; i < menu_entries.size(); ++i)
    if (menu_entries[i].menu != menu_entries[i - 1].menu)
      for (std::size_t j = 0; j < i; ++j)
        if (menu_entries[j].menu == menu_entries[i].menu) return false;
  return true;
}

}  // namespace menu_layout

inline constexpr std::array menus = menu_layout::make_menus();

static_assert(menu_layout::menus_are_contiguous(), "a menu's entries are one run of the table");
// The bar's last title ends before the frame; each box fits inside it and
// on the rows above the key-help line.
static_assert(menus.back().title_col + static_cast<int>(menus.back().title.size()) + 2 <= 79);
static_assert(std::all_of(menus.begin(), menus.end(),
                          [](const Menu& m) { return m.box_col + m.width - 1 <= 79 && m.count + 4 <= 24; }));
// The bar keeps its save buffer for a box of 255 characters.
static_assert(std::all_of(menus.begin(), menus.end(), [](const Menu& m) { return (m.count + 4) * m.width <= 255; }));

// The menu item number (1 up) of an entry, by its text; a text not in the
// table does not compile.
consteval int item_number(std::string_view text) {
  for (std::size_t i = 0; i < menu_entries.size(); ++i)
    if (menu_entries[i].text == text) return static_cast<int>(i) + 1;
  throw "no such menu entry";
}

// Menu item numbers of the commands other routines look at.
namespace item {
inline constexpr int open_data_file = item_number("Open Data File");
inline constexpr int general_information = item_number("General Information");
inline constexpr int progress_report = item_number("Progress Report");
inline constexpr int initialize_data_disk = item_number("Initialize Data Disk");
inline constexpr int characters = item_number("Characters");
inline constexpr int words = item_number("Words");
inline constexpr int phrases = item_number("Phrases");
inline constexpr int eye_exercises = item_number("Eye Exercises");
inline constexpr int push_down_drill = item_number("Push Down Drill");
inline constexpr int push_up_drill = item_number("Push Up Drill");
inline constexpr int power_drill = item_number("Power Drill");
inline constexpr int on_computer = item_number("On Computer");
inline constexpr int off_computer = item_number("Off Computer");
inline constexpr int load_another_program = item_number("Load Another Program");
inline constexpr int return_to_system = item_number("Return To The System");
}  // namespace item

}  // namespace kestrave
