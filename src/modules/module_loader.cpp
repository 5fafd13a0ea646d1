/*
 * Turns a module's file name into a checked table of functions. load_module asks module_folder for
 * the directory, opens the library there, calls its entry and compares the returned stamp with
 * this build before handing the table on. A failed open, look-up or comparison ends in a
 * ModuleError, and one mutex covers the whole sequence.
 */
#include "modules/module_loader.hpp"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

namespace kestrave::modules {

namespace {

// dlerror() names the file itself most often: said once.
std::string reason_of(const std::string& path, const char* error) {
  std::string reason = error ? error : "unknown error";
  // The 2 is the colon and blank after the path; load_module has already put the path in its own
  // message.
  if (reason.rfind(path + ": ", 0) == 0) reason.erase(0, path.size() + 2);
  return reason;
}

}  // namespace

std::string module_folder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !program.is_absolute())
    throw ModuleError("kvdisk cannot tell where its program file is (/proc/self/exe: " + error.message() + ")");
  return (program.parent_path() / KESTRAVE_MODULE_FOLDER).lexically_normal().string();
}

const TableStamp& load_module(std::string_view file_name, const char* entry, std::string_view what,
                              std::size_t table_size) {
  // dlerror() is one state for the whole process.
  static std::mutex loading;
  const std::lock_guard hold(loading);
  const std::string path = module_folder() + "/" + std::string(file_name);
  const std::string failed = "the module for " + std::string(what) + ", " + path + ", cannot be loaded: ";
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) throw ModuleError(failed + reason_of(path, dlerror()));
  // Clears any earlier error, so that the text read after dlsym is dlsym's.
  dlerror();
  void* found = dlsym(module, entry);
  if (!found) {
    // Copied before dlclose, which may replace dlerror's text.
    const std::string reason = reason_of(path, dlerror());
    dlclose(module);
    throw ModuleError(failed + reason);
  }
  using Entry = const TableStamp* (*)();
  const TableStamp* table = reinterpret_cast<Entry>(found)();
  if (!table || std::strcmp(table->version, KESTRAVE_VERSION) != 0 || table->size != table_size) {
    dlclose(module);
    throw ModuleError(failed + "it is of another build of kvdisk");
  }
  // Kept loaded for the rest of the run: the table's functions live in it.
  return *table;
}

}  // namespace kestrave::modules
