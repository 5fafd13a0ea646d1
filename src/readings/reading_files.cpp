/*
 * Turns the items of a reading, word-count or quiz file into checked values, or raises a PC error
 * that tells which item is wrong. An ItemReader moves forward with each item taken, so the order
 * of the calls is the order of the file. Counts are tested as text before they are converted, and
 * lines are measured after their markers are replaced. The load functions open a file by name and
 * hand it to the matching read function.
 */
#include "readings/reading_files.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/pc_error.hpp"
#include "shell/number_form.hpp"

namespace kestrave {

namespace {

// The cast matters: std::isdigit is undefined for a negative char, which a character above 127 can
// be.
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Only blanks go, not tabs. The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The value of a count item that must be a number.
double counted(const std::string& item, std::size_t number, Location location, const char* what) {
  if (!is_number_text(item)) {
    constexpr std::size_t shown = 20;
    raise_pc_error(err::type_mismatch, location,
                   "item " + std::to_string(number) + ", " + what + " \"" + item.substr(0, shown) +
                       (item.size() > shown ? "...\"" : "\"") + ", is not a number");
  }
  return text_value(item);
}

// A line the screen shows from a column on: longer than the room it has,
// it would run over the frame (or onto the lines below it).
void refuse_if_longer(const ItemReader& reader, const std::string& line, std::size_t room, const char* what) {
  // The reader's line and item number are those of its latest item, so call this before the next
  // one is read.
  if (line.size() > room)
    raise_pc_error(err::subscript_out_of_range, Location::line_length,
                   "line " + std::to_string(reader.item_line()) + " (item " + std::to_string(reader.items_read()) +
                       ", " + what + ") has " + std::to_string(line.size()) + " characters, more than the " +
                       std::to_string(room) + " the screen shows");
}

}  // namespace

std::string converted(std::string item) {
  if (!item.empty() && item.front() == '^') item.front() = ' ';
  return with_commas(std::move(item));
}

std::string fitted_line(std::string line) {
  line.resize(reading_line_chars, ' ');
  return line;
}

// Walks once over sign, digits, point and exponent, then asks whether the end was reached.
// "-1.5E+2" passes; "12 words" stops at index 2 of 8 and fails, and so do "." and "1E", which lack
// digits.
bool is_number_text(std::string_view text) {
  text = trimmed(text);
  std::size_t i = 0;
  // Gives '\0' past the end, which matches none of the tests, so the walk needs no bounds checks
  // of its own.
  const auto at = [&text](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  if (at(i) == '+' || at(i) == '-') ++i;
  std::size_t digits = 0;
  while (is_digit(at(i))) ++i, ++digits;
  if (at(i) == '.') {
    ++i;
    while (is_digit(at(i))) ++i, ++digits;
  }
  if (digits == 0) return false;
  const char e = at(i);
  if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
    ++i;
    if (at(i) == '+' || at(i) == '-') ++i;
    std::size_t exponent_digits = 0;
    while (is_digit(at(i))) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

ReadingHead read_reading_head(ItemReader& reader) {
  const double lines = counted(reader.text(), 1, Location::reading_head, "the line count");
  const double words = counted(reader.text(), 2, Location::reading_head, "the word count");
  // The range is tested on the double, before the cast to int. 12.5 is refused by the floor test,
  // 0 and 201 by the range; the loop that fills the text buffer relies on this.
  if (!(lines >= 1 && lines <= static_cast<double>(text_buffer_lines)) || std::floor(lines) != lines)
    raise_pc_error(err::subscript_out_of_range, Location::reading_head,
                   "item 1, the line count: a reading holds 1 to 200 lines, not " + file_number_text(lines));
  return {static_cast<int>(lines), words};
}

OnScreenReading read_on_screen_reading(ItemReader& reader) {
  OnScreenReading reading;
  reading.head = read_reading_head(reader);
  for (int i = 0; i < reading.head.lines; ++i) {
    std::string line = converted(reader.text());
    // Must come before fitted_line, which would cut a line of 61 characters to 60 and hide that it
    // was too long.
    refuse_if_longer(reader, line, reading_line_chars, "a reading line");
    reading.text[static_cast<std::size_t>(i)] = fitted_line(std::move(line));
  }
  return reading;
}

ManualWordCount read_manual_word_count(ItemReader& reader) {
  ManualWordCount count;
  // Kept without converting markers or trimming blanks, since the screen shows this text; only the
  // value is worked out from it.
  count.text = reader.text();
  count.value = counted(count.text, 1, Location::word_count, "the word count");
  return count;
}

Quiz read_quiz(ItemReader& reader) {
  Quiz quiz;
  for (std::size_t i = 0; i < quiz.size(); ++i) {
    quiz[i] = converted(reader.text());
    // For example, i = 9 gives k = 1, the second line of question 2, and i = 15 gives k = 7, the
    // number of its right answer, which has no length limit here.
    const std::size_t k = i % quiz_block_items;  // 0, 1 the question's lines, 2 to 6 the answers
    if (k < 2) refuse_if_longer(reader, quiz[i], quiz_question_chars, "a question line");
    else if (k < 7) refuse_if_longer(reader, quiz[i], quiz_answer_chars, "an answer");
  }
  return quiz;
}

OnScreenReading load_on_screen_reading(Drives& drives, std::string_view name) {
  // The file is opened inside the lambda, so a failure to open it passes through loading_file just
  // as a bad item does.
  return loading_file(std::string(name), [&] {
    ItemReader reader = ItemReader::from_file(drives, name);
    return read_on_screen_reading(reader);
  });
}

ManualWordCount load_manual_word_count(Drives& drives, std::string_view name) {
  return loading_file(std::string(name), [&] {
    ItemReader reader = ItemReader::from_file(drives, name);
    return read_manual_word_count(reader);
  });
}

Quiz load_quiz(Drives& drives, std::string_view name) {
  return loading_file(std::string(name), [&] {
    ItemReader reader = ItemReader::from_file(drives, name);
    return read_quiz(reader);
  });
}

}  // namespace kestrave
