/*
 * Holds a running exercise still while the student is asked whether to end it. The cells of two
 * rows, the cursor, the colours and the clock are read before the question is drawn, and put back
 * only if the exercise goes on. On a yes the exception leaves without restoring them.
 */
#include "shell/end_question.hpp"

#include <array>
#include <cstdint>

#include "platform/screen.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

// The cells of one row, kept to be put back.
class KeptRow {
 public:
  KeptRow(Screen& screen, int row) : screen_(screen), row_(row) {
    for (int col = 1; col <= screen_cols; ++col) {
      chars_[static_cast<std::size_t>(col - 1)] = screen.char_at(row, col);
      attrs_[static_cast<std::size_t>(col - 1)] = screen.attr_at(row, col);
    }
  }
  void put_back() {
    for (int col = 1; col <= screen_cols; ++col)
      screen_.put_cell(row_, col, chars_[static_cast<std::size_t>(col - 1)], attrs_[static_cast<std::size_t>(col - 1)]);
  }

 private:
  Screen& screen_;
  int row_;
  std::array<std::uint8_t, screen_cols> chars_{};
  std::array<std::uint8_t, screen_cols> attrs_{};
};

}  // namespace

void end_exercise_question(Session& s) {
  Screen& screen = s.screen();
  ExerciseClock& clock = s.machine.clock();
  const std::int64_t elapsed_us = clock.elapsed_us();
  KeptRow prompt_line(screen, 2);
  KeptRow key_help_line(screen, 25);
  const int cursor_row = screen.cursor_row();
  const int cursor_col = screen.cursor_col();
  const bool cursor_visible = screen.cursor_visible();
  const std::uint8_t colours = screen.current_attribute();
  clear_key_help_line(s);
  set_normal_colours(s);
  if (yes_to(s, end_question_text)) {
    clear_prompt_line(s);
    throw ExerciseEnded{};
  }
  prompt_line.put_back();
  key_help_line.put_back();
  // Splits the attribute byte for set_colours: the low four bits are the foreground, bit 7 adds 16
  // for blinking, and bits 4 to 6 are the background. So 0x8f gives 31 and 0, and 0x70 gives 0 and
  // 7.
  screen.set_colours((colours & 0x0f) + ((colours & 0x80) ? 16 : 0), (colours >> 4) & 7);
  screen.locate(cursor_row, cursor_col);
  screen.set_cursor_visible(cursor_visible);
  clock.set_elapsed_us(elapsed_us);
}

}  // namespace kestrave
