// Wakes the keyboard's wait when a signal comes. Each handler writes a byte
// into a pipe that the wait watches beside the terminal: a signal that
// comes just before the wait starts leaves its byte there, so the wait
// returns at once instead of sleeping past it, and the program needs no
// periodic wake-up to notice it.
#pragma once

namespace kestrave {

// The pipe's end to watch for reading (-1 when it could not be made: then
// the wait falls back on a short timeout). Made on the first call.
int signal_wake_fd();
// From a signal handler: wakes the wait (async-signal-safe).
void wake_from_signal();
// Empties the pipe after a wake-up.
void drain_signal_wake();

}  // namespace kestrave
