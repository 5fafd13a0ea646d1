// The keyboard: a type-ahead queue of key texts.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace kestrave {

// A time that never comes: a wait until it lasts until a key comes.
inline constexpr std::int64_t no_deadline_us = std::numeric_limits<std::int64_t>::max();

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next key, or an empty text when none came within one poll period.
  virtual std::string poll() = 0;
  // The next key, or an empty text once the time when_us (of the machine's
  // time source) has come; a time already past only looks for a key. The
  // wait sleeps until one or the other: it never outlasts when_us, and it
  // costs nothing while nothing comes.
  virtual std::string poll_until(std::int64_t when_us) = 0;
  // Drops every key typed ahead.
  virtual void flush() = 0;
  // Lets one poll period pass without taking a key (a wait on the clock
  // alone); keys typed meanwhile stay in the type-ahead.
  virtual void idle() = 0;
  // Lets the time pass until when_us without taking a key.
  virtual void idle_until(std::int64_t when_us) = 0;
};

}  // namespace kestrave
