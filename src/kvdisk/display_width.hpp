// The columns a UTF-8 text takes in a terminal, for kvdisk's tables: a
// wide (East Asian) character takes two, a combining mark or an invisible
// format character none, any other character one; a byte that is no
// UTF-8 counts as one column, as a terminal shows it as one mark.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrave::kvdisk {

std::size_t display_width(std::string_view utf8);

// The text with blanks after it up to the columns (as it is, when it is as wide already).
std::string padded_to(std::string_view utf8, std::size_t columns);

}  // namespace kestrave::kvdisk
