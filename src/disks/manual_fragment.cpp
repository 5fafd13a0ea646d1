/*
 * Turns one reading into groff input, from its heading macros down to its wrapped paragraphs.
 * Source text passes through groff_text_line on its way out, while the macro and comment lines are
 * added as they are, since escaping would spoil their backslashes.
 */
#include "disks/manual_fragment.hpp"

#include <cstddef>

namespace kestrave::readings_disk {

namespace {

// Lines of the fragment stay short enough to read in an editor; groff
// fills the printed lines itself.
constexpr std::size_t fragment_line_chars = 72;

std::string escaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Only the start of the text or a blank before it opens a word, so "don't" keeps its
    // apostrophe while "'tis" becomes "\(oqtis".
    const bool word_start = i == 0 || text[i - 1] == ' ';
    if (c == '\\') out += "\\(rs";
    else if (c == '\'' && word_start) out += "\\(oq";
    else out += c;
  }
  return out;
}

}  // namespace

std::string groff_text_line(std::string_view text) {
  std::string line = escaped(text);
  // This follows the escaping, which would otherwise turn the backslash of "\&" into "\(rs".
  if (!line.empty() && (line.front() == '.' || line.front() == '\'')) line.insert(0, "\\&");
  return line + '\n';
}

std::string manual_reading_fragment(int reading, const ReadingSource& source) {
  const std::string number = std::to_string(reading);
  std::string out = ".\\\" Reading " + number + ", made from " + source.file + " by make_readings_disk.\n";
  out += ".KV-READING " + number + " " + std::to_string(word_count(source)) + "\n";
  out += groff_text_line(source.title);
  out += ".KV-TEXT\n";
  // The title is already out by now, so it stays outside the two marks.
  out += std::string(fragment_text_begins) + number + "\n";
  for (const auto& paragraph : source.paragraphs) {
    out += ".PP\n";
    std::string line;
    for (const auto& word : paragraph) {
      // A line of 66 characters takes a 5-letter word (66 + 1 + 5 = 72) but not one of 6. A word
      // longer than the limit gets a line of its own, as an empty line is never broken.
      if (!line.empty() && line.size() + 1 + word.text.size() > fragment_line_chars) {
        out += groff_text_line(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word.text;
    }
    out += groff_text_line(line);
  }
  out += std::string(fragment_text_ends) + number + "\n";
  return out;
}

}  // namespace kestrave::readings_disk
