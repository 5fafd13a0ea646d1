/*
 * Builds a command from three fields typed into one prompt; Esc in any of them drops the whole
 * command.
 */
#include "report/printer_command.hpp"

#include <cmath>

#include "platform/keys.hpp"
#include "shell/field_input.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

// A typed code 0 to 255 as its character; nothing for anything else.
std::optional<char> character_code(const std::string& text) {
  const double value = text_value(text);
  // The limit is 255.5 because the value is rounded afterwards: 255.4 becomes 255, while 255.5
  // would become 256. A value that is not a number fails the test too.
  if (!(value >= 0 && value < 255.5)) return std::nullopt;
  return static_cast<char>(static_cast<unsigned char>(std::lround(value)));
}

}  // namespace

std::optional<std::string> printer_command_entry(Reporter& r) {
  std::optional<char> first;
  while (!first) {
    prompt_at(r, 3, "ENTER A PRINTER COMMAND?      chr$(     );   ;chr$(     )");
    const std::string text = field_input(r, 2, 39, 2);
    if (text == keys::esc) return std::nullopt;
    first = character_code(text);
  }
  const std::string middle = field_input(r, 2, 46, 0);
  if (middle == keys::esc) return std::nullopt;
  std::optional<char> second;
  // Asks again without redrawing the prompt, since that would wipe the first code and the middle
  // text.
  while (!second) {
    const std::string text = field_input(r, 2, 55, 2);
    if (text == keys::esc) return std::nullopt;
    second = character_code(text);
  }
  return std::string(1, *first) + middle + std::string(1, *second) + "\r\n";
}

}  // namespace kestrave
