// SIGINT, SIGTERM and SIGHUP end the program within a second, whatever it
// is doing. The handlers are installed without SA_RESTART: a call blocked
// when the signal comes returns, and the program ends through ProgramExit
// with the terminal restored (the keyboard's poll, a wait, a transfer that
// was cut). Should that not happen in time (a write stuck on a stalled
// terminal or disk), a watchdog armed by the first signal puts the
// terminal's modes back from the signal handler and ends the process there;
// a rewrite cut that way leaves the old file whole, as the drives rename
// each new file into place.
#pragma once

namespace kestrave {

void install_end_signal_handlers();
bool end_signal_received();

}  // namespace kestrave
