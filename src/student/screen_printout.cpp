/*
 * Copies screen rows to the printer as text, one line for each row. The form chooses between plain
 * rows and framed ones with bar characters, and may add a legend.
 */
#include "student/screen_printout.hpp"

#include <string>

#include "platform/keys.hpp"
#include "shell/glyphs.hpp"
#include "shell/print_job.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

char printable(std::uint8_t ch, bool bar_characters) {
  // The bar tests must precede the range test, which would turn the full block (219) into "*".
  if (bar_characters && static_cast<char>(ch) == glyph::shaded_block) return ':';
  if (bar_characters && static_cast<char>(ch) == glyph::full_block) return 'o';
  return ch < 32 || ch > 179 ? '*' : static_cast<char>(ch);
}

std::string printed_row(const Screen& screen, int row, bool bar_characters) {
  std::string line;
  if (bar_characters) {
    // The frame replaces columns 1 and 80: 1 + 78 + 1 gives the same 80 characters as a plain row.
    line += '*';
    for (int col = 2; col <= 79; ++col) line += printable(screen.char_at(row, col), true);
    line += '*';
  } else {
    for (int col = 1; col <= 80; ++col) line += printable(screen.char_at(row, col), false);
  }
  return line;
}

}  // namespace

void screen_printout(Session& s, const ScreenPrintoutForm& form) {
  prompt_at(s, 3, form.prompt);
  if (key_wait(s) == keys::esc) {
    clear_prompt_line(s);
    return;
  }
  clear_key_help_line(s);
  // Created only after the key wait, so Esc prints nothing.
  PrintJob job(s.machine.printer());
  for (int row = 3; row <= 24; ++row) job.line(printed_row(s.screen(), row, form.bar_characters));
  job.line(std::string(80, '*'));
  if (!form.legend.empty()) job.line(form.legend);
  job.close();
  clear_prompt_line(s);
}

void screen_printout(Trainer& t) {
  screen_printout(t, {"MAKE SURE YOUR PRINTER AND PAPER ARE PROPERLY SET UP AND PRESS THE ENTER KEY?", false, {}});
}

}  // namespace kestrave
