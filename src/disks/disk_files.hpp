// The readings disk's files in the comma-separated record form the trainer
// reads them in: every text a quoted item on a line of its own, every
// count a number item, CR LF after each line and the end-of-file character
// at the end. Inside a text a comma is written "~" and a leading blank
// "^", the two markers the trainer turns back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "disks/quiz_source.hpp"
#include "disks/reading_source.hpp"

namespace kestrave::readings_disk {

// A text with its markers: a first blank becomes "^", every comma "~".
std::string marked(std::string_view text);

// r1 to r10: the line count L and the word count W on the first line,
// then the L screen lines.
std::string on_screen_reading_file(const std::vector<std::string>& lines, std::size_t words);
// r11 to r20: the word count alone.
std::string manual_reading_file(std::size_t words);
// q1-1 to q20-2: the 80 items, eight to a question.
std::string quiz_file(const QuizSource& quiz);

// The file names on the disk: no leading zero ("r7", "q15-2").
std::string reading_file_name(int reading);
std::string quiz_file_name(int reading, int quiz);

}  // namespace kestrave::readings_disk
