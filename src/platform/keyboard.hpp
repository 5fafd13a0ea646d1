// The keyboard: a type-ahead queue of key texts.
#pragma once

#include <string>

namespace kestrave {

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The next key, or an empty text when none came within one poll period.
  virtual std::string poll() = 0;
  // Drops every key typed ahead.
  virtual void flush() = 0;
  // Lets one poll period pass without taking a key (a wait on the clock
  // alone); keys typed meanwhile stay in the type-ahead.
  virtual void idle() = 0;
};

}  // namespace kestrave
