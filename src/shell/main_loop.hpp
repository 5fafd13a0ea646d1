// The menu bar, the pull-down menus and the main loop that dispatches the
// commands of its entries.
#pragma once

#include <array>
#include <functional>

#include "shell/menu_tables.hpp"
#include "shell/run_state.hpp"

namespace kestrave {

using ItemHandler = std::function<void(Trainer&)>;
// Handlers by menu item number - 1; an empty one returns at once.
using DispatchTable = std::array<ItemHandler, menu_item_count>;

// The handler of a menu item number (from 1).
inline ItemHandler& handler_for(DispatchTable& table, int number) {
  return table[static_cast<std::size_t>(number - 1)];
}
inline const ItemHandler& handler_for(const DispatchTable& table, int number) {
  return table[static_cast<std::size_t>(number - 1)];
}

// The trainer's resting state: the menu bar, its pull-down menus and the
// chosen commands, with the first menu highlighted at entry. Returns only
// by an exception.
[[noreturn]] void main_loop(Trainer& t, const DispatchTable& handlers);

}  // namespace kestrave
