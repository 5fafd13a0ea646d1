// The exercise clock: a private stopwatch that behaves as the PC's time of
// day did for the programs. It is reset to 00:00:00, read as "HH:MM:SS"
// rounded to the nearest second, read as whole ticks (18.2 a second) since
// the reset, and set back to a kept "HH:MM:SS" text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time_source.hpp"

namespace kestrave {

class ExerciseClock {
 public:
  explicit ExerciseClock(TimeSource& time) : time_(time), origin_us_(time.now_us()) {}

  void reset();
  std::string text();
  std::int64_t ticks();
  // Sets the clock to a "HH:MM:SS" text with zero hundredths; a text that is
  // not a time is a failure (illegal function call).
  void set(std::string_view hh_mm_ss);
  std::int64_t elapsed_us();
  // Sets the clock to an elapsed time kept before: a pause that held it
  // then counts nothing, to the microsecond.
  void set_elapsed_us(std::int64_t elapsed_us) { origin_us_ = time_.now_us() - elapsed_us; }
  // The time (of the time source) at which the clock text next changes.
  std::int64_t next_change_us();
  // The time at which the tick count reaches n.
  std::int64_t time_of_tick_us(std::int64_t n) const;

 private:
  TimeSource& time_;
  std::int64_t origin_us_;
};

}  // namespace kestrave
