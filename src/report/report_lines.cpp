/*
 * Fits texts to the widths of screen and paper, and builds the heading lines that printouts begin
 * with.
 */
#include "report/report_lines.hpp"

#include "shell/shared_texts.hpp"

namespace kestrave {

std::string right_justified(std::string_view text, std::size_t width) {
  // Keeps the end of the text: "12345" in width 3 becomes "345".
  if (text.size() >= width) return std::string(text.substr(text.size() - width));
  return std::string(width - text.size(), ' ') + std::string(text);
}

std::string shown_name(std::string_view name) { return std::string(name.substr(0, shown_name_chars)); }

std::string without_control_codes(std::string_view text) {
  std::string out(text);
  // Without the cast, codes from 128 up would be negative where char is signed, and would become
  // "*" too.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32) c = '*';
  return out;
}

std::vector<std::string> printout_heading_top(std::string_view name, std::string_view todays_date) {
  // At most 31 characters, so the unsigned 80 - size cannot wrap; a name of 31 gets 24 blanks
  // before it.
  const std::string printed_name = without_control_codes(shown_name(name));
  return {
      "",
      std::string(23, ' ') + std::string(title_text),
      std::string(23, ' ') + "         PROGRESS REPORT",
      std::string((80 - printed_name.size()) / 2, ' ') + printed_name,
      std::string(36, ' ') + std::string(todays_date),
  };
}

}  // namespace kestrave
