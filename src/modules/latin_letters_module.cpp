// The entry of the module of ICU's character tables.
#include "modules/latin_letters_module.hpp"

#include "disks/latin_spelling.hpp"
#include "kvdisk/display_width.hpp"

// The unmangled name must stay equal to latin_letters_entry, by which the stub asks for it. The
// initialisers follow the field order of LatinLettersTable, and static storage keeps the returned
// stamp valid.
extern "C" __attribute__((visibility("default"))) const kestrave::modules::TableStamp* kestrave_latin_letters_table() {
  namespace rd = kestrave::readings_disk;
  namespace kv = kestrave::kvdisk;
  static const kestrave::modules::LatinLettersTable table{
      kestrave::modules::build_stamp(sizeof(kestrave::modules::LatinLettersTable)),
      rd::latin_spelling,
      rd::ascii_spelling,
      rd::is_combining_mark,
      kv::display_width,
      kv::padded_to,
  };
  return &table.stamp;
}
