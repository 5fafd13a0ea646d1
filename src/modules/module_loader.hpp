// The shared modules kvdisk loads when a command first needs them, so that
// a command that does not (a PDF's text, the help) maps none of their
// libraries: the readers of EPUB, HTML and Markdown books (libzip,
// libxml2, md4c), the Latin letters of other alphabets (ICU) and the word
// classes of WordNet. Each module is a file of the program's own build,
// found only from the program's own place (/proc/self/exe), never from the
// environment or the current folder, so that no disk or user can put
// another file in its place.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrave::modules {

// What every module's table begins with: the build it belongs to and the
// table's size, so that a module of another build is refused, not called.
struct TableStamp {
  const char* version;
  std::size_t size;
};

// A module that cannot be loaded or is not of this build: its file and why.
class ModuleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The program's module folder: the program's own folder, then the path
// the build gives from there (../lib/kestrave, as installed).
std::string module_folder();

// Loads the module's file once (RTLD_NOW | RTLD_LOCAL) and returns the
// table its entry gives, checked against the stamp. Throws ModuleError
// naming the file and what the module is for.
const TableStamp& load_module(std::string_view file_name, const char* entry, std::string_view what,
                              std::size_t table_size);

// The table of a module, loaded on the first call; a failed load is tried
// again at the next call.
template <typename Table>
const Table& module_table(std::string_view file_name, const char* entry, std::string_view what) {
  static const Table& table = reinterpret_cast<const Table&>(load_module(file_name, entry, what, sizeof(Table)));
  return table;
}

// This build's stamp, for a module's own table (the build defines
// KESTRAVE_VERSION for the stubs and the modules alike).
constexpr TableStamp build_stamp(std::size_t table_size) { return {KESTRAVE_VERSION, table_size}; }

}  // namespace kestrave::modules
