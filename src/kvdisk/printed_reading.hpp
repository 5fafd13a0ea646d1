// A reading on paper (11 to 20) as the student prints it: a heading with
// its number and word count, then its paragraphs filled into lines of 65
// characters with an empty line between them, in UTF-8 for the printer.
#pragma once

#include <cstddef>
#include <string>

#include "disks/reading_source.hpp"

namespace kestrave::kvdisk {

inline constexpr std::size_t printed_line_chars = 65;

// "r15.txt", beside the reading file on the disk.
std::string printed_reading_name(int reading);

std::string printed_reading(int reading, const readings_disk::ReadingSource& source, std::size_t words);

}  // namespace kestrave::kvdisk
