// The host's monotonic clock.
#pragma once

#include <chrono>
#include <thread>

#include "platform/time_source.hpp"

namespace kestrave {

class RealTime : public TimeSource {
 public:
  std::int64_t now_us() override {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void sleep_until_us(std::int64_t when_us) override {
    const std::int64_t now = now_us();
    if (when_us > now) std::this_thread::sleep_for(std::chrono::microseconds(when_us - now));
  }
};

}  // namespace kestrave
