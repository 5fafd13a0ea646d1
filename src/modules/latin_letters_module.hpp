// The module of what needs ICU's tables of characters: the Latin spelling
// of other alphabets in a student's own readings, and the columns a text
// takes in kvdisk's tables. kvdisk's own copies of these functions forward
// to it (latin_letters_stub.cpp); the tests link the functions themselves.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "modules/module_loader.hpp"

namespace kestrave::modules {

struct LatinLettersTable {
  TableStamp stamp;
  std::u32string (*latin_spelling)(std::u32string_view run);
  std::u32string (*ascii_spelling)(char32_t c);
  bool (*is_combining_mark)(char32_t c);
  std::size_t (*display_width)(std::string_view utf8);
  std::string (*padded_to)(std::string_view utf8, std::size_t columns);
};

inline constexpr std::string_view latin_letters_file = "kestrave_latin_letters.so";
inline constexpr const char* latin_letters_entry = "kestrave_latin_letters_table";
inline constexpr std::string_view latin_letters_use = "the letters of other alphabets (ICU)";

}  // namespace kestrave::modules
