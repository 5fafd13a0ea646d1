// The lines an on-screen reading is shown in: each paragraph filled with
// whole words into lines of at most 60 characters, an empty line between
// two paragraphs so that the breaks show, none after the last one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "disks/reading_source.hpp"

namespace kestrave::readings_disk {

inline constexpr std::size_t screen_line_chars = 60;
inline constexpr std::size_t screen_reading_lines = 200;

// Throws SourceError at a word longer than a line, and at the source line
// whose words would make the reading longer than 200 lines.
std::vector<std::string> screen_lines(const ReadingSource& reading);

}  // namespace kestrave::readings_disk
