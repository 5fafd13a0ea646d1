#include "disks/screen_lines.hpp"

#include <utility>

#include "disks/source_error.hpp"
#include "readings/word_count.hpp"

namespace kestrave::readings_disk {

namespace {

class LineFiller {
 public:
  explicit LineFiller(const ReadingSource& reading) : reading_(reading) {}

  void add_word(const SourceWord& word) {
    if (word.text.size() > screen_line_chars)
      throw SourceError(reading_.file, word.line,
                        "the word \"" + word.text + "\" is longer than a screen line of 60 characters");
    if (!current_.empty() && current_.size() + 1 + word.text.size() > screen_line_chars) end_line();
    if (current_.empty()) current_line_ = word.line;
    else current_ += ' ';
    current_ += word.text;
  }

  // The empty line between two paragraphs, reported (if it is one too
  // many) at the first line of the paragraph after it.
  void end_paragraph(int next_line) {
    end_line();
    push(std::string(), next_line);
  }

  std::vector<std::string> finished() {
    end_line();
    return std::move(lines_);
  }

 private:
  void end_line() {
    if (!current_.empty()) push(std::move(current_), current_line_);
    current_.clear();
  }

  void push(std::string line, int source_line) {
    if (lines_.size() == screen_reading_lines) too_long(source_line);
    lines_.push_back(std::move(line));
  }

  // Refused with the reading's word count and the most of its words that
  // the 200 lines hold, so that the writer knows how much to cut.
  [[noreturn]] void too_long(int source_line) const {
    std::size_t fitting = 0;
    for (const auto& line : lines_) fitting += count_words(line);
    throw SourceError(reading_.file, source_line,
                      "the reading would need more than the 200 screen lines the trainer holds: screen line 201 "
                      "begins here; its " +
                          std::to_string(word_count(reading_)) + " words are too many, the 200 lines hold the first " +
                          std::to_string(fitting));
  }

  const ReadingSource& reading_;
  std::vector<std::string> lines_;
  std::string current_;
  int current_line_ = 0;  // the source line of the current line's first word
};

}  // namespace

std::vector<std::string> screen_lines(const ReadingSource& reading) {
  LineFiller filler(reading);
  for (std::size_t p = 0; p < reading.paragraphs.size(); ++p) {
    for (const auto& word : reading.paragraphs[p]) filler.add_word(word);
    if (p + 1 < reading.paragraphs.size()) filler.end_paragraph(reading.paragraphs[p + 1].front().line);
  }
  return filler.finished();
}

}  // namespace kestrave::readings_disk
