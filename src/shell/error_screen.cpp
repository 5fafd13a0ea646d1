#include "shell/error_screen.hpp"

#include <algorithm>
#include <string>

#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

// The row under the diagnostic line that names the file a failure arose
// in, so that whoever edited it can find it.
constexpr int file_row = 15;

std::string log_text(const PcError& error) {
  std::string text = "error " + std::to_string(error.code()) + " at " + std::to_string(error.location()) + ": ";
  if (!error.file().empty()) text += error.file() + ": ";
  return text + error.what();
}

}  // namespace

void show_error_screen(Session& s, const PcError& error, const ErrorTexts& texts) {
  s.machine.log(log_text(error));
  // An unfinished print job is dropped; nothing else is held open.
  s.machine.printer().abandon();
  set_normal_colours(s);
  s.screen().clear();
  draw_screen_frame(s);
  print_at(s, 13, 29,
           "(" + number_form(error.code()) + "," + number_form(error.location()) + "," +
               number_form(static_cast<double>(s.machine.free_memory_bytes())) + ")");
  const int shown_code = error.code() == err::path_not_found ? path_not_found_shown_as : error.code();
  const auto& messages = texts.messages;
  const auto known =
      std::find_if(messages.begin(), messages.end(), [&](const ErrorMessage& m) { return m.code == shown_code; });
  if (known == messages.end()) {
    std::string line(texts.unrecognised_before_phone);
    if (!texts.unrecognised_after_phone.empty())
      line += s.machine.support_phone() + std::string(texts.unrecognised_after_phone);
    print_line_at(s, 12, texts.unrecognised_column, line);
  } else {
    print_line_at(s, 12, known->column, known->text);
  }
  if (!error.file().empty()) {
    std::string line = std::string(error.file_label()) + ": " + error.file();
    // A long path keeps its end, where the name is.
    constexpr std::size_t room = 76;
    if (line.size() > room) line = "..." + line.substr(line.size() - (room - 3));
    print_at(s, file_row, static_cast<int>(40 - line.size() / 2), line);
  }
  print_at(s, 2, 3, texts.instruction);
  key_wait(s);
}

}  // namespace kestrave
