/*
 * Turns the text of a reading into paragraphs of words, each word tagged with its source line.
 * Both parsers run source_lines first, so a forbidden character is reported before a layout
 * mistake, and then paragraphs_of; the titled form calls title_of in between. The first broken
 * rule throws, so a reading that is returned has at least one paragraph, and none of its
 * paragraphs is empty.
 */
#include "disks/reading_source.hpp"

#include <utility>

#include "disks/source_error.hpp"
#include "disks/source_lines.hpp"
#include "readings/word_count.hpp"

namespace kestrave::readings_disk {

namespace {

constexpr std::string_view title_prefix = "TITLE: ";

std::string title_of(std::string_view file, const std::vector<SourceLine>& lines) {
  if (lines.empty()) throw SourceError(file, 0, "the file is empty");
  const std::string& first = lines.front().text;
  if (first.rfind(title_prefix, 0) != 0) throw SourceError(file, 1, "the first line must be \"TITLE: \" and the title");
  const auto title = words_of(std::string_view(first).substr(title_prefix.size()));
  if (title.empty()) throw SourceError(file, 1, "the title is empty");
  std::string joined;
  // Joining the split words squeezes runs of blanks, so "TITLE:  Old   Mills" gives "Old Mills".
  for (const auto& word : title) joined += (joined.empty() ? "" : " ") + word;
  if (lines.size() < 2 || !is_blank(lines[1].text))
    throw SourceError(file, 2, "the line under the title must be empty");
  return joined;
}

// The paragraphs of the lines from index first on; a reading without any
// is refused.
std::vector<Paragraph> paragraphs_of(std::string_view file, const std::vector<SourceLine>& lines, std::size_t first) {
  std::vector<Paragraph> paragraphs;
  Paragraph paragraph;
  const auto end_paragraph = [&] {
    // Several blank lines in a row make one break, not empty paragraphs; screen_lines calls
    // front() on the paragraph after a break and needs a word there.
    if (!paragraph.empty()) paragraphs.push_back(std::move(paragraph));
    paragraph.clear();
  };
  for (std::size_t i = first; i < lines.size(); ++i) {
    const SourceLine& line = lines[i];
    if (is_blank(line.text)) {
      end_paragraph();
      continue;
    }
    for (auto& word : words_of(line.text)) {
      // words_of yields no empty word, so front() has a character to read; the test comes before
      // the move below, which takes the text away.
      if (word.front() == '^')
        throw SourceError(file, line.number,
                          "the word \"" + word + "\" begins with '^', which the trainer shows as a blank");
      paragraph.push_back({std::move(word), line.number});
    }
  }
  // A text need not end in a blank line, so the last paragraph is closed here.
  end_paragraph();
  if (paragraphs.empty())
    throw SourceError(file, 0, first > 0 ? "the reading has no text under its title" : "the text holds no words");
  return paragraphs;
}

}  // namespace

ReadingSource parse_reading_source(std::string_view file, std::string_view text) {
  const auto lines = source_lines(file, text);
  ReadingSource reading;
  reading.file = std::string(file);
  reading.title = title_of(file, lines);
  reading.paragraphs = paragraphs_of(file, lines, 2);
  return reading;
}

ReadingSource parse_plain_reading(std::string_view file, std::string_view pc_text) {
  const auto lines = source_lines(file, pc_text, SourceCharacters::pc);
  ReadingSource reading;
  reading.file = std::string(file);
  reading.paragraphs = paragraphs_of(file, lines, 0);
  return reading;
}

std::size_t word_count(const ReadingSource& reading) {
  std::size_t count = 0;
  for (const auto& paragraph : reading.paragraphs)
    for (const auto& word : paragraph)
      if (is_counted_word(word.text)) ++count;
  return count;
}

}  // namespace kestrave::readings_disk
