// A fake machine that looks at the screen on every keyboard poll and keeps
// each move of the eye exercise's dot: the cell it came to and when.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/fake/fake_machine.hpp"
#include "skills/eye_paths.hpp"

namespace kestrave::testing {

struct DotMove {
  ScreenCell cell;
  std::int64_t at_us;
};

class DotWatchingKeyboard : public Keyboard {
 public:
  DotWatchingKeyboard(Keyboard& inner, FakeMachine& m) : inner_(inner), m_(m) {}
  std::string poll() override {
    look();
    return inner_.poll();
  }
  std::string poll_until(std::int64_t when_us) override {
    look();
    return inner_.poll_until(when_us);
  }
  void flush() override { inner_.flush(); }
  void idle() override { inner_.idle(); }
  void idle_until(std::int64_t when_us) override { inner_.idle_until(when_us); }

  std::vector<DotMove> moves;
  bool watching = true;

 private:
  // The dot is the one solid block in rows 5 to 22.
  void look() {
    if (!watching) return;
    for (int row = 5; row <= 22; ++row)
      for (int col = 2; col <= 79; ++col)
        if (m_.screen().char_at(row, col) == 219) {
          const ScreenCell cell{row, col};
          if (moves.empty() || !(moves.back().cell == cell)) moves.push_back({cell, m_.virtual_time().now_us()});
          return;
        }
  }

  Keyboard& inner_;
  FakeMachine& m_;
};

class DotWatchingMachine : public FakeMachine {
 public:
  DotWatchingMachine() { keyboard_ = &watcher; }
  DotWatchingKeyboard watcher{scripted_keyboard(), *this};
};

}  // namespace kestrave::testing
