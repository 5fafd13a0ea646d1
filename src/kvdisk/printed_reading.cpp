/*
 * Fills words into lines and converts the whole page to UTF-8 last, so widths are counted before a
 * character can take several bytes.
 */
#include "kvdisk/printed_reading.hpp"

#include "disks/plain_text.hpp"

namespace kestrave::kvdisk {

std::string printed_reading_name(int reading) { return "r" + std::to_string(reading) + ".txt"; }

std::string printed_reading(int reading, const readings_disk::ReadingSource& source, std::size_t words) {
  std::string out = "READING " + std::to_string(reading) + " (" + std::to_string(words) + " WORDS)\n";
  for (const auto& paragraph : source.paragraphs) {
    out += '\n';
    std::string line;
    for (const auto& word : paragraph) {
      // The 1 is the joining space: after 60 characters a word of 4 still fits, one of 5 does not.
      // A word over the limit stands whole on its own line.
      if (!line.empty() && line.size() + 1 + word.text.size() > printed_line_chars) {
        out += line + '\n';
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word.text;
    }
    out += line + '\n';
  }
  return readings_disk::utf8_text(out);
}

}  // namespace kestrave::kvdisk
