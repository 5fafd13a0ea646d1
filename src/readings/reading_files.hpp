// The readings disk's files as the trainer loads them: the reading file of
// an on-screen reading (r1-r10: line count L, word count W, then L lines),
// the reading file of a manual reading (r11-r20: the word count alone) and
// the quiz files (q1-1 to q20-2: ten questions of eight items). Texts carry
// two markers: a leading "^" stands for one blank, every "~" for a comma.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/drives.hpp"
#include "shell/item_file.hpp"

namespace kestrave {

inline constexpr std::size_t text_buffer_lines = 200;
inline constexpr std::size_t reading_line_chars = 60;
inline constexpr std::size_t quiz_items = 80;
inline constexpr std::size_t quiz_block_items = 8;
// The room the quiz screen has for a question's line (from column 5) and
// for an answer (from column 10): a longer one is refused when it loads.
inline constexpr std::size_t quiz_question_chars = 75;
inline constexpr std::size_t quiz_answer_chars = 70;

// The text buffer: positions 1 to 200 at indexes 0 to 199.
using TextBuffer = std::array<std::string, text_buffer_lines>;

// A reading file that breaks its bounds fails with a PC error: a line count
// outside 1 to 200 (or not whole) as the 200-line arrays would refuse it
// (subscript out of range), a count that is no number as a type mismatch.

// The two markers: a "^" in the first place becomes one blank (only the
// first character is looked at), then every "~" becomes ",".
std::string converted(std::string item);
// A converted reading line padded with blanks, or cut, to 60 characters.
std::string fitted_line(std::string line);

// Whether a text is a number and nothing else (blanks around it allowed):
// an optional sign, digits with at most one point, an optional exponent.
bool is_number_text(std::string_view text);

struct ReadingHead {
  int lines = 0;     // L
  double words = 0;  // W
};

struct OnScreenReading {
  ReadingHead head;
  TextBuffer text;  // positions 1 to L hold the fitted lines, the rest are empty
};

struct ManualWordCount {
  std::string text;  // shown exactly as read
  double value = 0;
};

using Quiz = std::array<std::string, quiz_items>;

// Items 1 and 2 of an on-screen reading. L must be a whole number 1 to
// 200 (else PcError 9) and both must be numbers (else PcError 13): a file
// that breaks them fails here, before any line is read into the buffer.
ReadingHead read_reading_head(ItemReader& reader);
// The head, then L lines, each converted and fitted. Too few items is the
// reader's failure (PcError 62, input past end).
OnScreenReading read_on_screen_reading(ItemReader& reader);
// The single item of a manual reading file; it must be a number (else
// PcError 13).
ManualWordCount read_manual_word_count(ItemReader& reader);
// The 80 quiz items, converted and not fitted. A reading line longer than
// 60 characters, a question line longer than 75 and an answer longer than
// 70 are refused with their line of the file (PcError 9).
Quiz read_quiz(ItemReader& reader);

// The same, reading the named file of a drive; a failure names the file.
OnScreenReading load_on_screen_reading(Drives& drives, std::string_view name);
ManualWordCount load_manual_word_count(Drives& drives, std::string_view name);
Quiz load_quiz(Drives& drives, std::string_view name);

}  // namespace kestrave
