// The whole program disk as the generator makes it: the marker file kvrx1
// and the fifty recognition lists, from a seed and the material.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "material.hpp"

namespace kestrave::disk_maker {

// The seed of the committed program disk.
inline constexpr std::uint64_t program_disk_seed = 19850704;

struct DiskFile {
  std::string name;   // as on the disk: "kvrx1", "ch1", "w12", "phr3"
  std::string bytes;  // in the record form
};

// Every file, each list checked against the list rules with the trainer's
// own loader (a broken list is thrown as a fault of the maker).
std::vector<DiskFile> make_program_disk(const Material& material, std::uint64_t seed);

// Writes the files into the folder (which must exist), replacing any of
// the same names.
void write_disk_files(const std::string& folder, const std::vector<DiskFile>& files);

}  // namespace kestrave::disk_maker
