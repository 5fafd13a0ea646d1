// Turns the bytes a terminal sends into the PC's key texts: F1-F6 as the
// characters 126, 252, 253, 250, 254, 251; arrows and the other extended
// keys as NUL + scan code; Enter 13, Esc 27, Backspace 8. A pure piece: the
// bytes and the time they came in, key texts out.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kestrave {

class KeyDecoder {
 public:
  // How long a lone Esc waits for the rest of an escape sequence.
  static constexpr std::int64_t esc_wait_us = 25'000;

  std::vector<std::string> feed(std::string_view bytes, std::int64_t now_us);
  // No bytes came until now_us: a lone Esc that has waited long enough
  // becomes the Esc key.
  std::vector<std::string> idle(std::int64_t now_us);
  // The time by which idle() must be called to settle what is held (a lone
  // Esc waiting for the rest of a sequence); the largest time when nothing
  // is held.
  std::int64_t settle_by_us() const {
    return pending_.empty() ? std::numeric_limits<std::int64_t>::max() : pending_since_us_ + esc_wait_us;
  }
  // Ctrl-C was typed (the program ends as with Ctrl-Break).
  bool break_requested() const { return break_requested_; }

 private:
  std::string pending_;
  std::int64_t pending_since_us_ = 0;
  bool break_requested_ = false;
};

}  // namespace kestrave
