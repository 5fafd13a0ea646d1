// The comma-separated record form every text file of both programs is
// written and read in. A written line holds texts in double quotes and
// numbers as their number text, separated by commas, ended by CR LF; a
// closed file gets the end-of-file character 26. The reader takes items in
// order across line ends and treats its file as untrusted: anything it
// holds reads as some items or as the end of the data.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/drives.hpp"

namespace kestrave {

inline constexpr std::size_t max_item_chars = 255;
inline constexpr char end_of_file_char = 26;

class ItemReader {
 public:
  explicit ItemReader(std::string data) : data_(std::move(data)) {}

  // Reads a file whole from a drive (failures are the drive's PcErrors).
  static ItemReader from_file(Drives& drives, std::string_view name);

  // The next item as a text. Asking for an item past the end of the data
  // is a failure (PcError 62, input past end).
  std::string text();
  // The next item as a number.
  double number();
  // The next item as a single-precision number: a value beyond the single
  // range is the largest single of its sign, as BASIC's overflow gives it.
  float single();
  bool at_end();
  // How many items were read, and the file's line (from 1) the last one
  // began on: a failure names them.
  std::size_t items_read() const { return items_read_; }
  std::size_t item_line() const;

 private:
  bool at_data_end() const;
  void skip_blanks();
  // Consumes blanks, then one comma or line end, after an item.
  void end_item();
  bool at_line_end() const;
  void consume_line_end();

  // The start of an item, counted; input past end if there is none.
  void begin_item();

  std::string data_;
  std::size_t pos_ = 0;
  std::size_t items_read_ = 0;
  std::size_t item_start_ = 0;
};

using Item = std::variant<std::string, double>;

// One line in the record form, CR LF included. A text holding a double
// quote cannot be written in this form: the writer refuses it (a caller
// checks names first).
std::string record_line(const std::vector<Item>& items);

// A text file written on close: all of it or nothing (a failure before the
// close leaves the old file as it was).
class TextFileWriter {
 public:
  TextFileWriter(Drives& drives, std::string name) : drives_(drives), name_(std::move(name)) {}
  void write_line(const std::vector<Item>& items) { data_ += record_line(items); }
  // Adds the end-of-file character and replaces the file.
  void close();

 private:
  Drives& drives_;
  std::string name_;
  std::string data_;
};

// The program and readings disks write a comma inside a text as "~" (the
// record form cannot hold one): every "~" of a text replaced by ",".
std::string with_commas(std::string text);

// Opens, reads the first item of and closes a file (the disk markers).
std::string read_first_item(Drives& drives, std::string_view name);

}  // namespace kestrave
