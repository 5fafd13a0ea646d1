// The trainer put together from its pieces: the take-over, the date
// prompt and the main loop with its fifteen item handlers.
#pragma once

#include "shell/startup.hpp"

namespace kestrave {

TrainerParts trainer_parts();

}  // namespace kestrave
