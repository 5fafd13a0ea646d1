// The real keyboard: each poll brings the terminal up to date, then waits
// at most one poll period for bytes and decodes them into key texts.
#pragma once

#include <deque>
#include <string>

#include "platform/keyboard.hpp"
#include "platform/real/key_decoder.hpp"
#include "platform/real/terminal.hpp"
#include "platform/time_source.hpp"

namespace kestrave {

class TerminalKeyboard : public Keyboard {
 public:
  TerminalKeyboard(Terminal& terminal, TimeSource& time) : terminal_(terminal), time_(time) {}
  // Throws ProgramExit when Ctrl-C was typed or a signal asked the program
  // to end (SIGTERM, SIGHUP).
  std::string poll() override;
  void flush() override;
  void idle() override;

 private:
  bool drop_while_hidden();
  Terminal& terminal_;
  TimeSource& time_;
  KeyDecoder decoder_;
  std::deque<std::string> queue_;
};

// Set by the handlers of SIGINT, SIGTERM and SIGHUP; the keyboard ends the
// program at its next poll.
void install_end_signal_handlers();
bool end_signal_received();

}  // namespace kestrave
