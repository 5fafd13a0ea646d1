// The menu bar, the pull-down menus and the main loop that dispatches the
// fifteen commands.
#pragma once

#include <array>
#include <functional>

#include "shell/menu_tables.hpp"
#include "shell/run_state.hpp"

namespace kestrave {

using ItemHandler = std::function<void(Trainer&)>;
// Handlers by menu item number - 1; an empty one returns at once.
using DispatchTable = std::array<ItemHandler, menu_item_count>;

void draw_menu_bar(Trainer& t);
// Opens the pull-down of the current menu and runs the chosen command.
void pull_down_menu(Trainer& t, const DispatchTable& handlers);
// The trainer's resting state; returns only by an exception.
[[noreturn]] void main_loop(Trainer& t, const DispatchTable& handlers);

}  // namespace kestrave
