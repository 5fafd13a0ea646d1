// The host's monotonic clock.
#pragma once

#include <time.h>

#include <chrono>

#include "platform/end_request.hpp"
#include "platform/time_source.hpp"

namespace kestrave {

class RealTime : public TimeSource {
 public:
  std::int64_t now_us() override {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  // A signal that asks the program to end cuts the sleep short and ends
  // it; any other goes on sleeping.
  void sleep_until_us(std::int64_t when_us) override {
    for (;;) {
      end_if_requested();
      const std::int64_t left_us = when_us - now_us();
      if (left_us <= 0) return;
      const timespec left{static_cast<std::time_t>(left_us / 1'000'000), static_cast<long>(left_us % 1'000'000) * 1000};
      ::nanosleep(&left, nullptr);
    }
  }
};

}  // namespace kestrave
