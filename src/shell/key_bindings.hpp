// What a key does on a screen. Each screen's loop looks the key up in its
// own table of bindings and runs the bound action; a key the table does not
// hold does nothing.
#pragma once

#include <string>
#include <string_view>

namespace kestrave {

// Whether the screen's loop goes on after the action.
enum class AfterKey { stay, leave };

template <class Context>
struct KeyBinding {
  std::string_view key;
  AfterKey (*action)(Context&);
};

template <class Context, std::size_t N>
AfterKey run_bound_key(const KeyBinding<Context> (&bindings)[N], Context& context, const std::string& key) {
  for (const KeyBinding<Context>& b : bindings)
    if (b.key == key) return b.action(context);
  return AfterKey::stay;
}

// A key that moves a highlight: the digit of the numeric keypad or the
// extended key of that scan code, and the step it moves by.
struct MoveKey {
  char digit;
  char scan_code;
  int step;
};

// The step of the first move key that matches, or 0.
template <std::size_t N>
int move_step(const MoveKey (&moves)[N], const std::string& key) {
  for (const MoveKey& m : moves)
    if (key == std::string(1, m.digit) || (key.size() == 2 && key[1] == m.scan_code)) return m.step;
  return 0;
}

}  // namespace kestrave
