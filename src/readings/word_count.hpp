// How the words of a reading are counted, wherever a count is made: the
// readings disk's maker, its checker and the tests. A word is a run of
// non-blank characters holding at least one letter or digit, so a dash
// standing alone between blanks is not counted. The letters are those of
// the PC's character set: ASCII's, and the accented Latin, the ordinal and
// the Greek letters above 127 (a student's own texts may hold them).
#pragma once

#include <cstddef>
#include <string_view>

namespace kestrave {

bool is_pc_letter(unsigned char c);
bool is_counted_word(std::string_view token);
std::size_t count_words(std::string_view text);

}  // namespace kestrave
