// A reading as its writer keeps it: a "TITLE: " line, an empty line, then
// paragraphs separated by empty lines, each on one or several lines. Every
// word remembers its source line, so that a rule broken later (a word too
// long for a screen line, a reading too long for the screen's buffer) can
// still be reported where the writer can fix it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrave::readings_disk {

struct SourceWord {
  std::string text;
  int line = 0;
};

using Paragraph = std::vector<SourceWord>;

struct ReadingSource {
  std::string file;
  std::string title;  // empty for a student's own text
  std::vector<Paragraph> paragraphs;
};

// Throws SourceError when the layout is broken: no "TITLE: " line with a
// title, no empty line under it, no paragraph at all, or a word that
// begins with "^" (the trainer turns a leading "^" of a line into a blank,
// and any word may come to begin a line).
ReadingSource parse_reading_source(std::string_view file, std::string_view text);

// A student's own text: paragraphs separated by empty lines and nothing
// else (no title), already in the PC's characters (plain_text.hpp). The
// same rules as above hold for its words; an empty text is refused.
ReadingSource parse_plain_reading(std::string_view file, std::string_view pc_text);

// The words of the reading's text as the trainer counts them, the title left out:
// the title is a heading, the text is what the student reads and is timed on.
std::size_t word_count(const ReadingSource& reading);

}  // namespace kestrave::readings_disk
