// The real keyboard. Every poll first brings the terminal up to date (so
// whatever the program drew since the last poll is shown while it waits),
// then sleeps until bytes come or the time it was given is up (a poll: one
// poll period) and decodes them. The end of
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

namespace kestrave {

namespace {

// The longest one wait on the terminal sleeps before it looks again.
constexpr std::int64_t longest_sleep_us = 100'000;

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
  // Woken early when a lone Esc must be settled, and now and then whatever
  // happens, so that a signal that came just before the wait is seen.
  const std::int64_t wake_us = std::min({until_us, decoder_.settle_by_us(), now_us + longest_sleep_us});
  const std::string bytes = terminal_.read_input(std::max<std::int64_t>(wake_us - now_us, 0));
  const std::int64_t after_us = time_.now_us();
  // Decoded even when dropped, so that a Ctrl-C among them still counts.
  const std::vector<std::string> keys = bytes.empty() ? decoder_.idle(after_us) : decoder_.feed(bytes, after_us);
  if (!drop) queue_.insert(queue_.end(), keys.begin(), keys.end());
  end_if_asked(decoder_, terminal_);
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
    if (shown && !queue_.empty()) {
      std::string key = std::move(queue_.front());
      queue_.pop_front();
      return key;
    }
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

void TerminalKeyboard::flush() {
  for (int i = 0; i < flush_reads; ++i) {
    const std::string bytes = terminal_.read_input(0);
    if (bytes.empty()) break;
    decoder_.feed(bytes, time_.now_us());  // decoded, so a Ctrl-C among them still counts
  }
  queue_.clear();
}

}  // namespace kestrave
