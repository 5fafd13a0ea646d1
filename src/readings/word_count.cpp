#include "readings/word_count.hpp"

#include <cctype>

namespace kestrave {

bool is_counted_word(std::string_view token) {
  for (char c : token)
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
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
    pos = end;
  }
  return count;
}

}  // namespace kestrave
