/*
 * Keeps time as one origin on the time source; resetting or setting the clock only moves that
 * origin, and every reading is computed from the time elapsed since it.
 */
#include "platform/exercise_clock.hpp"

#include <cstdio>

#include "platform/pc_error.hpp"

namespace kestrave {

namespace {
constexpr std::int64_t us_per_day = 86'400'000'000LL;
}

void ExerciseClock::reset() { origin_us_ = time_.now_us(); }

std::int64_t ExerciseClock::elapsed_us() { return time_.now_us() - origin_us_; }

std::string ExerciseClock::text() {
  const std::int64_t elapsed = elapsed_us() % us_per_day;
  // Hundredths of 50 and more count as the next second.
  const std::int64_t hundredths = elapsed / 10'000;
  std::int64_t seconds = (hundredths + 50) / 100;
  // Rounding can reach 86400: 23:59:59.50 gives (8639950 + 50) / 100 = 86400, which must show as
  // 00:00:00.
  seconds %= 86'400;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return buf;
}

std::int64_t ExerciseClock::next_change_us() {
  // The text shows second k from k - 0.5 s on.
  const std::int64_t hundredths = elapsed_us() / 10'000;
  const std::int64_t shown_seconds = (hundredths + 50) / 100;
  // At 0.70 s the text shows second 1, so the next change comes at 1.5 s.
  return origin_us_ + shown_seconds * 1'000'000 + 500'000;
}

std::int64_t ExerciseClock::time_of_tick_us(std::int64_t n) const {
  // The first microsecond whose count of whole ticks reaches n.
  return origin_us_ + (n * 10'000'000 + 181) / 182;
}

std::int64_t ExerciseClock::ticks() {
  // Whole periods of 1/18.2 second since the reset.
  return elapsed_us() * 182 / 10'000'000;
}

void ExerciseClock::set(std::string_view t) {
  auto digit = [&](std::size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
  if (t.size() != 8 || t[2] != ':' || t[5] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4) || !digit(6) ||
      !digit(7))
    raise_pc_error(err::illegal_function_call, Location::none, "not a time of day");
  auto two = [&](std::size_t i) { return (t[i] - '0') * 10 + (t[i + 1] - '0'); };
  const int h = two(0), m = two(3), s = two(6);
  if (h > 23 || m > 59 || s > 59) raise_pc_error(err::illegal_function_call, Location::none, "not a time of day");
  // Setting 00:01:30 puts the origin 90 seconds before now.
  origin_us_ = time_.now_us() - (static_cast<std::int64_t>(h) * 3600 + m * 60 + s) * 1'000'000;
}

}  // namespace kestrave
