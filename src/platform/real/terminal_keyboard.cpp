// The real keyboard. Every poll first brings the terminal up to date (so
// whatever the program drew since the last poll is shown while it waits),
// then sleeps until bytes come, a signal comes or the time it was given is
// up (a poll: one poll period) and decodes them. Nothing else wakes it: an
// idle program costs nothing. The end of
// the program (Ctrl-C, SIGINT, SIGTERM, SIGHUP, a terminal that went away)
// is noticed here and thrown to main, which restores the terminal.
#include "platform/real/terminal_keyboard.hpp"

#include <algorithm>
#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "platform/end_request.hpp"
#include "platform/pc_error.hpp"
#include "platform/real/signal_wake.hpp"

namespace kestrave {

namespace {

// The longest one wait on the terminal sleeps before it looks again when
// signals cannot wake it (no wake-up pipe could be made).
constexpr std::int64_t longest_blind_sleep_us = 100'000;

// The keys a terminal user expects to act on the terminal itself.
const std::string ctrl_z = "\x1a";  // stop, as a shell's job
const std::string ctrl_l = "\x0c";  // draw the screen again

// The most bytes one flush drops: a flood of input cannot hold it for ever.
constexpr int flush_reads = 64;

void end_if_asked(const KeyDecoder& decoder, const Terminal& terminal) {
  end_if_requested();
  if (decoder.break_requested()) throw ProgramExit{exit_status_of_signal(SIGINT)};
  if (terminal.input_closed()) throw ProgramExit{exit_status_of_signal(SIGHUP)};
}

}  // namespace

void TerminalKeyboard::take_input(std::int64_t until_us, bool drop) {
  const std::int64_t now_us = time_.now_us();
  // Woken early when a lone Esc must be settled; a signal ends the wait
  // through the wake-up pipe, even one that came just before it.
  std::int64_t wake_us = std::min(until_us, decoder_.settle_by_us());
  if (signal_wake_fd() < 0) wake_us = std::min(wake_us, now_us + longest_blind_sleep_us);
  const std::string bytes = terminal_.read_input(std::max<std::int64_t>(wake_us - now_us, 0));
  const std::int64_t after_us = time_.now_us();
  // Decoded even when dropped, so that a Ctrl-C among them still counts.
  arrive(bytes.empty() ? decoder_.idle(after_us) : decoder_.feed(bytes, after_us), drop);
  end_if_asked(decoder_, terminal_);
}

void TerminalKeyboard::arrive(const std::vector<std::string>& keys, bool drop) {
  std::vector<std::string> taken;
  for (const std::string& key : keys) {
    if (key == ctrl_l) {
      terminal_.redraw();
    } else if (key == ctrl_z) {
      // The keys before it are queued first, as they came first.
      if (!drop) queue_.arrive(taken);
      taken.clear();
      terminal_.suspend();
    } else {
      taken.push_back(key);
    }
  }
  if (!drop) queue_.arrive(taken);
}

// While the terminal asks to be enlarged the screen cannot be seen: what is
// typed then is dropped, and keys typed before wait until the screen is
// back.
bool TerminalKeyboard::show_screen() {
  end_if_asked(decoder_, terminal_);
  terminal_.refresh();
  return !terminal_.asking_for_size();
}

std::string TerminalKeyboard::poll() { return poll_until(time_.now_us() + poll_period_us); }

std::string TerminalKeyboard::poll_until(std::int64_t when_us) {
  for (;;) {
    const bool shown = show_screen();
    if (shown && !queue_.empty()) return queue_.take();
    take_input(when_us, !shown);
    if ((!shown || queue_.empty()) && time_.now_us() >= when_us) return {};
  }
}

void TerminalKeyboard::idle() { idle_until(time_.now_us() + poll_period_us); }

void TerminalKeyboard::idle_until(std::int64_t when_us) {
  // Keys that come meanwhile wait in the queue for the next poll.
  do {
    take_input(when_us, !show_screen());
  } while (time_.now_us() < when_us);
}

// What is dropped: keys that came in reads of their own before this flush
// (typed while the program was busy, or during a timed display that only
// idled) and the bytes still waiting in the terminal. What stays: the rest
// of the read whose key was taken last, typed together with that key.
void TerminalKeyboard::flush() {
  for (int i = 0; i < flush_reads; ++i) {
    const std::string bytes = terminal_.read_input(0);
    if (bytes.empty()) break;
    arrive(decoder_.feed(bytes, time_.now_us()), true);  // decoded, so a Ctrl-C among them still counts
  }
  queue_.flush();
}

}  // namespace kestrave
