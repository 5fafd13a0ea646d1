// How the words of a reading are counted, wherever a count is made: the
// readings disk's maker, its checker and the tests. A word is a run of
// non-blank characters holding at least one letter or digit, so a dash
// standing alone between blanks is not counted.
#pragma once

#include <cstddef>
#include <string_view>

namespace kestrave {

bool is_counted_word(std::string_view token);
std::size_t count_words(std::string_view text);

}  // namespace kestrave
