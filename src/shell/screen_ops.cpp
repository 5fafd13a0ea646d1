/*
 * Wraps the session's screen and keyboard in the fixed 80 by 25 layout: prompts on row 2, a
 * dividing line on row 3, key help on row 25, the frame in columns 1 and 80. Text reaches the
 * screen in two ways: print_at uses the cursor and the colours in force, while direct writes carry
 * their own attribute. The colours are shared state, so the key-help routines switch to reverse
 * video and set normal colours before they return.
 */
#include "shell/screen_ops.hpp"

#include <string>

#include "shell/glyphs.hpp"
#include "shell/shared_texts.hpp"

namespace kestrave {

namespace {
// Fixed, so the frame keeps its look whatever normal_colour is.
constexpr std::uint8_t frame_attribute = 7;
using glyph::full_block;
using glyph::horizontal_line;
using glyph::left_half_block;
using glyph::right_half_block;
using glyph::upper_half_block;
}  // namespace

void set_normal_colours(Session& s) { s.screen().set_colours(s.normal_colour, 0); }

void set_reverse_video(Session& s) { s.screen().set_colours(0, s.normal_colour); }

void print_at(Session& s, int row, int col, std::string_view text) {
  s.screen().locate(row, col);
  s.screen().print(text);
}

void print_line_at(Session& s, int row, int col, std::string_view text) {
  s.screen().locate(row, col);
  s.screen().print_line(text);
}

// Where two texts overlap, the later one in the table stays visible.
void print_texts(Session& s, std::span<const ScreenText> texts) {
  for (const ScreenText& t : texts) print_at(s, t.row, t.col, t.text);
}

void keyboard_flush(Session& s) { s.machine.keyboard().flush(); }

std::string key_wait(Session& s) {
  // Keys typed before the question must not answer it, so they are dropped first.
  keyboard_flush(s);
  std::string key;
  while (key.empty()) key = s.machine.keyboard().poll_until(no_deadline_us);
  return key;
}

// After a yes the question stays on row 2, and clearing it is left to the caller.
bool yes_to(Session& s, std::string_view question) {
  prompt_position(s);
  s.screen().print(question);
  const std::string key = key_wait(s);
  if (key == "Y" || key == "y") return true;
  clear_prompt_line(s);
  return false;
}

// The 78 blanks cover columns 2 to 79 and spare the frame's sides; they take the colours in force.
void clear_prompt_line(Session& s) { print_at(s, 2, 2, s.blank_line); }

void prompt_at(Session& s, int col, std::string_view text) {
  clear_prompt_line(s);
  print_at(s, 2, col, text);
}

void prompt_position(Session& s) {
  clear_prompt_line(s);
  s.screen().locate(2, 3);
}

void clear_key_help_line(Session& s) {
  set_reverse_video(s);
  print_at(s, 25, 2, s.blank_line);
  set_normal_colours(s);
}

void show_key_help(Session& s, std::string_view text, int col) {
  clear_key_help_line(s);
  // clear_key_help_line has just gone back to normal colours, so reverse video must be set again
  // for the text.
  set_reverse_video(s);
  print_at(s, 25, col, text);
  set_normal_colours(s);
}

void clear_row_4(Session& s) { print_at(s, 4, 2, s.blank_line); }

// Both end rows are cleared: 5 to 7 blanks three rows, and a first row past the last blanks none.
// The colours set for printing play no part.
void clear_work_rows(Session& s, int first_row, int last_row) {
  const auto attribute = static_cast<std::uint8_t>(s.normal_colour);
  for (int row = first_row; row <= last_row; ++row) direct_video_write(s, s.blank_line, row, 2, attribute);
}

void direct_video_write(Session& s, std::string_view text, int row, int col, std::uint8_t attribute) {
  s.screen().direct_write(text, row, col, attribute);
}

// Row 25 is filled with blocks from side to side, so key help shown earlier is lost; draw the
// frame first, then call show_key_help.
void draw_screen_frame(Session& s) {
  Screen& sc = s.screen();
  sc.put_cell(1, 1, right_half_block, frame_attribute);
  sc.direct_write(std::string(78, upper_half_block), 1, 2, frame_attribute);
  sc.put_cell(1, 80, left_half_block, frame_attribute);
  for (int row = 2; row <= 24; ++row) {
    sc.put_cell(row, 1, right_half_block, frame_attribute);
    sc.put_cell(row, 80, left_half_block, frame_attribute);
  }
  sc.direct_write(std::string(78, horizontal_line), 3, 2, frame_attribute);
  sc.put_cell(25, 1, right_half_block, frame_attribute);
  sc.direct_write(std::string(78, full_block), 25, 2, frame_attribute);
  sc.put_cell(25, 80, left_half_block, frame_attribute);
}

void draw_title_screen(Session& s) {
  Screen& sc = s.screen();
  // Text mode 80 x 25, normal colours, a cleared screen.
  sc.set_colours(s.normal_colour, 0);
  // Clearing has to come before the title and the frame, or it would wipe them.
  sc.clear();
  sc.locate(8, 23);
  sc.set_cursor_visible(false);
  sc.set_cursor_shape(3, 5);
  print_at(s, 8, 23, title_text);
  print_at(s, 10, 10, "SPEED READING TRAINER  -  KESTRAVE SOFTWARE, ONE STUDENT AT A TIME");
  draw_screen_frame(s);
}

}  // namespace kestrave
