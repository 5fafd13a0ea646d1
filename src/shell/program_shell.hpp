// What both programs are run in: the start-up values they take from the
// machine with the title screen, and the guarded run under the error
// handler, each program with its own error texts and its own restart.
#pragma once

#include <functional>

#include "shell/error_messages.hpp"
#include "shell/session.hpp"

namespace kestrave {

// Today's date and the data drive from the machine, then the title screen.
void open_session(Session& s);

struct GuardedRun {
  // Runs once at the start; may be empty.
  std::function<void()> start;
  // Runs after the start and again after every error screen.
  std::function<void()> resume;
};

// Runs the program's steps under its error handler. A PC error anywhere
// shows the error screen with the program's texts; any other failure is a
// fault of the program itself and is shown as BASIC's internal error, so
// the student's work goes on. Ends only by an exception that is not a
// failure (leaving the program, starting another one).
[[noreturn]] void run_guarded(Session& s, const ErrorTexts& texts, const GuardedRun& steps);

}  // namespace kestrave
