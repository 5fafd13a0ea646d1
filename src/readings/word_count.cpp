/*
 * Splits a text at blanks, tabs and line ends and counts the pieces holding a letter or digit, so
 * "a - b7" has 2 words.
 */
#include "readings/word_count.hpp"

#include <cctype>

namespace kestrave {

namespace {

struct ByteRange {
  unsigned char first;
  unsigned char last;
};

// Code page 437's letters above ASCII: Ç to Ü, á to º, α to δ, φ and ε.
constexpr ByteRange pc_letters_above_ascii[] = {{128, 154}, {160, 167}, {224, 235}, {237, 238}};

}  // namespace

bool is_pc_letter(unsigned char c) {
  if (c < 128) return std::isalpha(c) != 0;
  for (const ByteRange& range : pc_letters_above_ascii)
    if (c >= range.first && c <= range.last) return true;
  return false;
}

bool is_counted_word(std::string_view token) {
  for (char c : token) {
    // A plain char may be signed: bytes above 127 would then be negative, which isdigit does not
    // allow and the letter ranges could not match.
    const auto u = static_cast<unsigned char>(c);
    if (std::isdigit(u) || is_pc_letter(u)) return true;
  }
  return false;
}

std::size_t count_words(std::string_view text) {
  std::size_t count = 0;
  std::size_t pos = 0;
  for (;;) {
    pos = text.find_first_not_of(" \t\r\n", pos);
    if (pos == std::string_view::npos) break;
    const std::size_t end = text.find_first_of(" \t\r\n", pos);
    if (is_counted_word(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos))) ++count;
    // After the last word this is npos, and the next search then ends the loop.
    pos = end;
  }
  return count;
}

}  // namespace kestrave
