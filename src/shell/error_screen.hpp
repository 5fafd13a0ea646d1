// The error screen every failed command ends in: the frame, the message of
// the error code on row 12, the diagnostic line at (13, 29), the
// instruction line, a key.
#pragma once

#include "platform/pc_error.hpp"
#include "shell/error_messages.hpp"
#include "shell/session.hpp"

namespace kestrave {

void show_error_screen(Session& s, const PcError& error, const ErrorTexts& texts);

}  // namespace kestrave
