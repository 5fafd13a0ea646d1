/*
 * Cuts a text into numbered lines, checking each one before it is stored, and gives the parsers
 * their tests for blank lines and words. Lines and columns count from 1, columns in bytes. A
 * carriage return at the end of a line is dropped before the check, which would refuse it as a
 * control character. The first bad character throws, so no partial list is returned.
 */
#include "disks/source_lines.hpp"

#include "disks/source_error.hpp"

namespace kestrave::readings_disk {

namespace {

void check_characters(std::string_view file, int line, std::string_view text, SourceCharacters characters) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    const std::string column = " (column " + std::to_string(i + 1) + ")";
    if (code == '"')
      throw SourceError(file, line, "a double quote" + column + " cannot be stored in the record form; use ' instead");
    if (code == '~')
      throw SourceError(file, line, "a '~'" + column + " would be shown as a comma; it cannot stand for itself");
    if (code == '\t') throw SourceError(file, line, "a tab" + column + "; use blanks");
    // Lifts the limit only for bytes 128 and up: 127 fails the next test in both modes, and the
    // quote, '~' and tab are refused above.
    if (code > 127 && characters == SourceCharacters::pc) continue;
    if (code < 32 || code > 126)
      throw SourceError(file, line,
                        "character code " + std::to_string(code) + column +
                            " is not printable ASCII; the screen and the manual take plain ASCII only");
  }
}

}  // namespace

std::vector<SourceLine> source_lines(std::string_view file, std::string_view text, SourceCharacters characters) {
  std::vector<SourceLine> lines;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // "a\n\nb\n" gives "a", "" and "b": nothing is left after the final line feed, so the loop
    // ends.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    check_characters(file, number, line, characters);
    lines.push_back({number, std::string(line)});
  }
  return lines;
}

bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (true) {
    pos = text.find_first_not_of(" \t\r\n", pos);
    if (pos == std::string_view::npos) break;
    const std::size_t end = text.find_first_of(" \t\r\n", pos);
    words.emplace_back(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    // After a word that reaches the end, pos is npos and the next search finds nothing, which ends
    // the loop.
    pos = end;
  }
  return words;
}

}  // namespace kestrave::readings_disk
