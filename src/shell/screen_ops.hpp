// The screen and keyboard primitives both programs are built from: the
// fixed layout inside the frame, the clearing routines, printing at a
// place, the key-help line, the direct video write, the keyboard flush and
// the key wait.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shell/session.hpp"

namespace kestrave {

void set_normal_colours(Session& s);
void set_reverse_video(Session& s);

// Printing through the screen at (row, column) in the current colours.
void print_at(Session& s, int row, int col, std::string_view text);
void print_line_at(Session& s, int row, int col, std::string_view text);

// A fixed text of a screen at its place.
struct ScreenText {
  int row;
  int col;
  std::string_view text;
};
// Prints each text of a screen's table at its place.
void print_texts(Session& s, std::span<const ScreenText> texts);

void keyboard_flush(Session& s);
// A one-key question on the prompt line: true for "Y" or "y"; any other key
// clears the prompt line and is no.
bool yes_to(Session& s, std::string_view question);
// Flushes the keyboard, then polls until a key comes, and returns it.
std::string key_wait(Session& s);

void clear_prompt_line(Session& s);
// Clears the prompt line and puts the cursor at (2, 3).
void prompt_position(Session& s);
// A text on the prompt line from a column, on a line cleared first, so
// that nothing of a longer question before it stays behind.
void prompt_at(Session& s, int col, std::string_view text);
void clear_key_help_line(Session& s);
// Clears the key-help line and shows a text on it in reverse video.
void show_key_help(Session& s, std::string_view text, int col = 3);
void clear_row_4(Session& s);
void clear_work_rows(Session& s, int first_row, int last_row);
void draw_screen_frame(Session& s);
void direct_video_write(Session& s, std::string_view text, int row, int col, std::uint8_t attribute);

// The title screen both programs open with: the title, the maker's notice
// and the frame.
void draw_title_screen(Session& s);

}  // namespace kestrave
