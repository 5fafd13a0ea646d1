// A monotonic time in microseconds: the host's steady clock on the real
// machine, the virtual clock on the fake one.
#pragma once

#include <cstdint>

namespace kestrave {

inline constexpr std::int64_t poll_period_us = 2500;

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual std::int64_t now_us() = 0;
  // Lets the given time pass (a foreground tune, a wait).
  virtual void sleep_until_us(std::int64_t when_us) = 0;
};

}  // namespace kestrave
