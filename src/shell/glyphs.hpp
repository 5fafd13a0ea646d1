// The screen's own characters, as codes of the PC's character set: the
// frame, the window reading's box, the check mark, the block (cursor, the
// eye exercise's dot, the graph's bars), the graph's shaded bars and the
// up-arrow under a recognition drill's target.
#pragma once

namespace kestrave::glyph {

inline constexpr char right_half_block = static_cast<char>(222);
inline constexpr char left_half_block = static_cast<char>(221);
inline constexpr char upper_half_block = static_cast<char>(223);
inline constexpr char horizontal_line = static_cast<char>(196);
inline constexpr char full_block = static_cast<char>(219);
inline constexpr char shaded_block = static_cast<char>(177);
inline constexpr char check_mark = static_cast<char>(251);
inline constexpr char up_arrow = static_cast<char>(24);
// The pointer that marks a line of a list (the next reading).
inline constexpr char right_pointer = static_cast<char>(16);
// The window reading's box.
inline constexpr char box_top_left = static_cast<char>(218);
inline constexpr char box_top_right = static_cast<char>(191);
inline constexpr char box_bottom_left = static_cast<char>(192);
inline constexpr char box_bottom_right = static_cast<char>(217);
inline constexpr char box_vertical = static_cast<char>(179);

}  // namespace kestrave::glyph
