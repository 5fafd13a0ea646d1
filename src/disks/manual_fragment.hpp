// The printed readings of the manual as groff input: for each of readings
// 11 to 20 a heading (its number and title) and its paragraphs, made from
// the same source as the reading's word count on the disk. The manual's
// main document includes this fragment and defines the two macros it calls:
//   .KV-READING number words   starts the reading's page and heading; the
//                              next text line is the title
//   .KV-TEXT                   ends the heading; paragraphs follow (.PP)
// Comment lines mark where each reading's own text begins and ends, so
// that its words can be counted again from the fragment.
#pragma once

#include <string>
#include <string_view>

#include "disks/reading_source.hpp"

namespace kestrave::readings_disk {

inline constexpr std::string_view fragment_text_begins = ".\\\" kestrave reading text begins: ";
inline constexpr std::string_view fragment_text_ends = ".\\\" kestrave reading text ends: ";

// A source text made safe for groff: every backslash written as the
// reverse-solidus glyph "\(rs", a "'" that opens a word printed as an
// opening quote "\(oq" (groff would print a closing one), and "\&" in
// front of a line that would otherwise start with a control character
// ("." or "'").
std::string groff_text_line(std::string_view text);

// One reading's part of the fragment.
std::string manual_reading_fragment(int reading, const ReadingSource& source);

}  // namespace kestrave::readings_disk
