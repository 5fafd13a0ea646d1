// The real terminal under the emulated screen (ncursesw): it shows the
// screen buffer with the CP437 glyphs and the PC's colours, sends only the
// cells that changed, and hands back the bytes the user types.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/screen.hpp"

namespace kestrave {

class Terminal {
 public:
  // Opens the full screen. Throws std::runtime_error when standard input or
  // output is not a terminal.
  Terminal(const Screen& screen, bool monochrome);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Brings the terminal up to date with the screen buffer (changed cells
  // and the cursor; rows 2 to 25 on a terminal of 24 rows); shows a request
  // to enlarge it while the terminal is smaller than 80 x 24; redraws
  // everything after a resize or a stop. A SIGTSTP that came meanwhile
  // stops the program here (suspend()).
  void refresh();
  // The next refresh draws every cell again (Ctrl-L).
  void redraw();
  // Hands the terminal back and stops the program as Ctrl-Z stops a job;
  // once it goes on (fg), takes the terminal again and draws it whole.
  void suspend();
  // Waits at most timeout_us for input and returns the bytes that came.
  std::string read_input(std::int64_t timeout_us);
  // The terminal went away (hung up, or input reached its end): no more
  // bytes will come.
  bool input_closed() const;
  // The screen is hidden behind the request to enlarge the terminal.
  bool asking_for_size() const;

  // Puts the terminal back as it was; safe to call more than once and from
  // the handlers of fatal signals.
  static void restore();
  // The same with only what a signal handler may call: the terminal's modes
  // as they were and the bytes that leave the full screen.
  static void restore_from_signal_handler();
  // Takes the terminal again after restore() (a program start that
  // failed); the next refresh draws the whole screen.
  void resume();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kestrave
