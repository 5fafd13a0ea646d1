// A request from outside (SIGINT, SIGTERM, SIGHUP) to end the program. The
// signal handler only records it; the keyboard's next poll, or any wait or
// transfer the signal interrupted, ends the program by ProgramExit, which
// main catches after the terminal is restored.
#pragma once

namespace kestrave {

// Called from the signal handler: async-signal-safe.
void request_end(int signo);
// The signal that asked the program to end, or 0.
int end_requested();
// The exit status for it, the shell's way: 128 + the signal number.
constexpr int exit_status_of_signal(int signo) { return 128 + signo; }
// Throws ProgramExit when an end was requested.
void end_if_requested();

}  // namespace kestrave
