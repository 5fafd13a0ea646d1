// The keys of the table's and the graph's pages and what each asks for.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kestrave {

enum class PageKey { none, printout, next, previous, leave };

struct PageKeyEntry {
  std::string_view key;
  PageKey action;
};

inline constexpr std::array<PageKeyEntry, 6> page_key_table = {{
    {"\xfb", PageKey::printout},  // F6
    {"6", PageKey::next},
    {std::string_view("\0M", 2), PageKey::next},  // right arrow
    {"4", PageKey::previous},
    {std::string_view("\0K", 2), PageKey::previous},  // left arrow
    {"\x1b", PageKey::leave},
}};

// Any other key asks for nothing.
constexpr PageKey page_key(std::string_view key) {
  for (const auto& entry : page_key_table)
    if (entry.key == key) return entry.action;
  return PageKey::none;
}

// The last page of n records shown per_page to a page: INT((n - 1) / per_page),
// so -1 for no records.
constexpr std::int64_t last_page(std::int64_t n, std::int64_t per_page) { return n >= 1 ? (n - 1) / per_page : -1; }

}  // namespace kestrave
