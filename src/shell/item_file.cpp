/*
 * Reads and writes text files of comma-separated items. ItemReader holds the file's data and one
 * position: begin_item skips blanks and marks the start, text() or number() collects the item, and
 * end_item steps over the separator, so items on different lines read as one sequence. For
 * writing, record_line forms a row and TextFileWriter puts its collected data on disk in close().
 */
#include "shell/item_file.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/pc_error.hpp"
#include "shell/number_form.hpp"

namespace kestrave {

ItemReader ItemReader::from_file(Drives& drives, std::string_view name) { return ItemReader(drives.read_file(name)); }

bool ItemReader::at_data_end() const { return pos_ >= data_.size() || data_[pos_] == end_of_file_char; }

bool ItemReader::at_line_end() const { return !at_data_end() && (data_[pos_] == '\r' || data_[pos_] == '\n'); }

void ItemReader::consume_line_end() {
  if (pos_ < data_.size() && data_[pos_] == '\r') ++pos_;
  if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
}

void ItemReader::skip_blanks() {
  while (!at_data_end() && data_[pos_] == ' ') ++pos_;
}

void ItemReader::end_item() {
  skip_blanks();
  if (at_data_end()) return;
  // Just one separator is taken, so A,,B reads as A, an empty text and B.
  if (data_[pos_] == ',') ++pos_;
  else if (at_line_end()) consume_line_end();
}

bool ItemReader::at_end() {
  skip_blanks();
  return at_data_end();
}

std::size_t ItemReader::item_line() const {
  const auto end = data_.begin() + static_cast<std::ptrdiff_t>(std::min(item_start_, data_.size()));
  return 1 + static_cast<std::size_t>(std::count(data_.begin(), end, '\n'));
}

void ItemReader::begin_item() {
  skip_blanks();
  if (at_data_end())
    raise_pc_error(err::input_past_end, Location::item_read,
                   "the file ends after item " + std::to_string(items_read_) + " (input past end)");
  item_start_ = pos_;
  ++items_read_;
}

std::string ItemReader::text() {
  begin_item();
  std::string item;
  if (data_[pos_] == '"') {
    // Between quotes, commas and line ends belong to the item.
    ++pos_;
    while (!at_data_end() && data_[pos_] != '"' && item.size() < max_item_chars) item += data_[pos_++];
    if (!at_data_end() && data_[pos_] == '"') ++pos_;
    // Whatever stands between the closing quote and the next comma or line
    // end is not part of any item.
    while (!at_data_end() && data_[pos_] != ',' && !at_line_end()) ++pos_;
    end_item();
    return item;
  }
  while (!at_data_end() && data_[pos_] != ',' && !at_line_end() && item.size() < max_item_chars) item += data_[pos_++];
  // An item cut at max_item_chars leaves its remainder to be read as the next item, unless a
  // separator or the end follows at once.
  if (item.size() < max_item_chars || at_data_end() || data_[pos_] == ',' || at_line_end()) end_item();
  return item;
}

double ItemReader::number() {
  begin_item();
  std::string item;
  // A blank ends a number too, so 12 34,5 gives three numbers.
  while (!at_data_end() && data_[pos_] != ',' && data_[pos_] != ' ' && !at_line_end() && item.size() < max_item_chars)
    item += data_[pos_++];
  end_item();
  return text_value(item);
}

float ItemReader::single() {
  // Converting a double beyond the range of float is undefined, so 1e300 is first brought down to
  // the largest float.
  constexpr double largest = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(number(), -largest, largest));
}

std::string record_line(const std::vector<Item>& items) {
  std::string line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) line += ',';
    if (const auto* text = std::get_if<std::string>(&items[i])) {
      // The reader ends a quoted text at the next quote and knows no escape, so such a text would
      // come back cut short.
      if (text->find('"') != std::string::npos)
        raise_pc_error(err::illegal_function_call, Location::item_write,
                       "a text with a double quote cannot be written");
      line += '"' + *text + '"';
    } else {
      line += file_number_text(std::get<double>(items[i]));
    }
  }
  return line + "\r\n";
}

void TextFileWriter::close() {
  data_ += end_of_file_char;
  drives_.write_file(name_, data_);
  // The data is gone after this, so a second close() would write a file holding just the
  // end-of-file character.
  data_.clear();
}

std::string with_commas(std::string text) {
  std::replace(text.begin(), text.end(), '~', ',');
  return text;
}

std::string read_first_item(Drives& drives, std::string_view name) {
  // A file with no items raises the input-past-end error here instead of giving an empty text.
  return ItemReader::from_file(drives, name).text();
}

}  // namespace kestrave
