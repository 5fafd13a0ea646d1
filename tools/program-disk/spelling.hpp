// How alike two spellings look: the number of single-letter edits
// (a letter changed, put in, left out, or two neighbours swapped) that
// turn one into the other.
#pragma once

#include <string_view>

namespace kestrave::disk_maker {

int spelling_distance(std::string_view a, std::string_view b);

}  // namespace kestrave::disk_maker
