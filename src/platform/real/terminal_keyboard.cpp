// The real keyboard. Every poll first brings the terminal up to date (so
// whatever the program drew since the last poll is shown while it waits),
// then waits at most one poll period for bytes and decodes them. The end of
// the program (Ctrl-C, SIGINT, SIGTERM, SIGHUP, a terminal that went away)
// is noticed here and thrown to main, which restores the terminal.
#include "platform/real/terminal_keyboard.hpp"

#include <signal.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "platform/pc_error.hpp"

namespace kestrave {

namespace {

// The number of the signal that asked the program to end (0: none yet).
volatile std::sig_atomic_t end_signal = 0;

void on_end_signal(int signo) { end_signal = signo; }

// The shell's way: 128 + the signal number (Ctrl-C as SIGINT).
constexpr int exit_status_of_signal(int signo) { return 128 + signo; }

// The most bytes one flush drops: a flood of input cannot hold it for ever.
constexpr int flush_reads = 64;

}  // namespace

void install_end_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = on_end_signal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART keeps file and sound writes going; the wait for input
  // (ppoll) is never restarted, so the keyboard sees the signal at once.
  action.sa_flags = SA_RESTART;
  for (const int signo : {SIGINT, SIGTERM, SIGHUP}) sigaction(signo, &action, nullptr);
}

bool end_signal_received() { return end_signal != 0; }

namespace {

void end_if_asked(const KeyDecoder& decoder, const Terminal& terminal) {
  if (end_signal != 0) throw ProgramExit{exit_status_of_signal(end_signal)};
  if (decoder.break_requested()) throw ProgramExit{exit_status_of_signal(SIGINT)};
  if (terminal.input_closed()) throw ProgramExit{exit_status_of_signal(SIGHUP)};
}

}  // namespace

// While the terminal asks to be enlarged the screen cannot be seen: what is
// typed then is dropped (a Ctrl-C among it still ends the program), and
// keys typed before wait until the screen is back.
bool TerminalKeyboard::drop_while_hidden() {
  if (!terminal_.asking_for_size()) return false;
  const std::string bytes = terminal_.read_input(poll_period_us);
  const std::int64_t now_us = time_.now_us();
  if (bytes.empty()) decoder_.idle(now_us);
  else decoder_.feed(bytes, now_us);
  end_if_asked(decoder_, terminal_);
  return true;
}

std::string TerminalKeyboard::poll() {
  end_if_asked(decoder_, terminal_);
  terminal_.refresh();
  if (drop_while_hidden()) return {};
  if (queue_.empty()) {
    const std::string bytes = terminal_.read_input(poll_period_us);
    const std::int64_t now_us = time_.now_us();
    const std::vector<std::string> keys = bytes.empty() ? decoder_.idle(now_us) : decoder_.feed(bytes, now_us);
    queue_.insert(queue_.end(), keys.begin(), keys.end());
    end_if_asked(decoder_, terminal_);
  }
  if (queue_.empty()) return {};
  std::string key = std::move(queue_.front());
  queue_.pop_front();
  return key;
}

void TerminalKeyboard::idle() {
  end_if_asked(decoder_, terminal_);
  terminal_.refresh();
  if (drop_while_hidden()) return;
  // Keys that come meanwhile wait in the queue for the next poll.
  const std::string bytes = terminal_.read_input(poll_period_us);
  const std::int64_t now_us = time_.now_us();
  const std::vector<std::string> keys = bytes.empty() ? decoder_.idle(now_us) : decoder_.feed(bytes, now_us);
  queue_.insert(queue_.end(), keys.begin(), keys.end());
  end_if_asked(decoder_, terminal_);
}

void TerminalKeyboard::flush() {
  for (int i = 0; i < flush_reads; ++i) {
    const std::string bytes = terminal_.read_input(0);
    if (bytes.empty()) break;
    decoder_.feed(bytes, time_.now_us());  // decoded, so a Ctrl-C among them still counts
  }
  queue_.clear();
}

}  // namespace kestrave
