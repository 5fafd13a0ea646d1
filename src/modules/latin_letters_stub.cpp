// kvdisk's Latin spelling of other alphabets and its columns of a text:
// the module's, loaded at the first call.
#include "disks/latin_spelling.hpp"
#include "kvdisk/display_width.hpp"
#include "modules/latin_letters_module.hpp"

namespace kestrave {

namespace {

const modules::LatinLettersTable& letters() {
  return modules::module_table<modules::LatinLettersTable>(modules::latin_letters_file, modules::latin_letters_entry,
                                                           modules::latin_letters_use);
}

}  // namespace

std::u32string readings_disk::latin_spelling(std::u32string_view run) { return letters().latin_spelling(run); }
std::u32string readings_disk::ascii_spelling(char32_t c) { return letters().ascii_spelling(c); }
bool readings_disk::is_combining_mark(char32_t c) { return letters().is_combining_mark(c); }
std::size_t kvdisk::display_width(std::string_view utf8) { return letters().display_width(utf8); }
std::string kvdisk::padded_to(std::string_view utf8, std::size_t columns) { return letters().padded_to(utf8, columns); }

}  // namespace kestrave
