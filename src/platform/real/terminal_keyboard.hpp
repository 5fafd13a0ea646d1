// The real keyboard: each poll brings the terminal up to date, then sleeps
// until bytes come, a signal comes or its time is up, and decodes the bytes
// into key texts.
#pragma once

#include <string>
#include <vector>

#include "platform/keyboard.hpp"
#include "platform/real/end_signals.hpp"
#include "platform/real/key_decoder.hpp"
#include "platform/real/terminal.hpp"
#include "platform/time_source.hpp"
#include "platform/type_ahead.hpp"

namespace kestrave {

class TerminalKeyboard : public Keyboard {
 public:
  TerminalKeyboard(Terminal& terminal, TimeSource& time) : terminal_(terminal), time_(time) {}
  // Throws ProgramExit when Ctrl-C was typed or a signal asked the program
  // to end (SIGTERM, SIGHUP).
  std::string poll() override;
  std::string poll_until(std::int64_t when_us) override;
  // Drops the keys typed ahead, but not the rest of the read that brought
  // the key last taken (keys that came together are all taken).
  void flush() override;
  void idle() override;
  void idle_until(std::int64_t when_us) override;

 private:
  // Ends the program when asked, brings the terminal up to date; false
  // while the terminal is too small to show the screen.
  bool show_screen();
  // Sleeps until bytes come or until_us (or the decoder's next due time)
  // and queues the keys they make, or drops them.
  void take_input(std::int64_t until_us, bool drop);
  // The keys of one read: Ctrl-Z and Ctrl-L act on the terminal at once,
  // the others are queued (or dropped).
  void arrive(const std::vector<std::string>& keys, bool drop);

  Terminal& terminal_;
  TimeSource& time_;
  KeyDecoder decoder_;
  TypeAhead queue_;
};

}  // namespace kestrave
