#include "student/screen_printout.hpp"

#include <string>

#include "platform/keys.hpp"
#include "shell/print_job.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

void screen_printout(Trainer& t) {
  print_at(t, 2, 3, "MAKE SURE YOUR PRINTER AND PAPER ARE PROPERLY SET UP AND PRESS THE ENTER KEY?");
  if (key_wait(t) == keys::esc) {
    clear_prompt_line(t);
    return;
  }
  clear_key_help_line(t);
  PrintJob job(t.machine.printer());
  for (int row = 3; row <= 24; ++row) {
    std::string line;
    for (int col = 1; col <= 80; ++col) {
      const std::uint8_t ch = t.screen().char_at(row, col);
      line += ch < 32 || ch > 179 ? '*' : static_cast<char>(ch);
    }
    job.line(line);
  }
  job.line(std::string(80, '*'));
  job.close();
  clear_prompt_line(t);
}

}  // namespace kestrave
