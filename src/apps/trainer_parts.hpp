// The trainer put together from its pieces: the take-over, the date
// prompt and the main loop with its item handlers.
#pragma once

#include "shell/main_loop.hpp"
#include "shell/startup.hpp"

namespace kestrave {

// The menus' commands by menu item number.
DispatchTable trainer_item_handlers();
TrainerParts trainer_parts();

}  // namespace kestrave
