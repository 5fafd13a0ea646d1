// make_program_disk: writes the program disk's marker file and its fifty
// recognition lists, the same bytes for the same seed and material.
//
//   make_program_disk --material DIR --out DIR [--seed N]

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "program_disk.hpp"

namespace {

// The stream decides the exit status as well as the place of the text: --help passes std::cout and
// gets 0, while the default std::cerr stands for wrong arguments and gives 2.
int usage(std::ostream& out = std::cerr) {
  out << "usage: make_program_disk --material DIR --out DIR [--seed N]\n"
         "  --material DIR  the word and phrase material (tools/program-disk/material)\n"
         "  --out DIR       the folder to write kvrx1, ch1-ch10, w1-w20, phr1-phr20 into\n"
         "  --seed N        the seed (default "
      << kestrave::disk_maker::program_disk_seed << ", the committed disk's)\n";
  return &out == &std::cerr ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string material_dir;
  std::string out_dir;
  std::uint64_t seed = kestrave::disk_maker::program_disk_seed;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") return usage(std::cout);
    // An option other than --help takes the argument after it as its value, so a last argument
    // with nothing behind it is refused here, before its name is looked at.
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    if (arg == "--material") {
      material_dir = value;
    } else if (arg == "--out") {
      out_dir = value;
    } else if (arg == "--seed") {
      char* end = nullptr;
      seed = std::strtoull(value.c_str(), &end, 10);
      // strtoull stops at the first character it cannot use, so "12x" leaves end on the x and is
      // refused. An empty value would leave end on the closing null, hence the test of its own.
      if (value.empty() || *end != '\0') return usage();
    } else {
      return usage();
    }
  }
  if (material_dir.empty() || out_dir.empty()) return usage();
  try {
    const auto material = kestrave::disk_maker::load_material(material_dir);
    // All files are made in memory before the first one is written, so bad material or a list that
    // cannot be filled leaves the output folder as it was.
    const auto files = kestrave::disk_maker::make_program_disk(material, seed);
    kestrave::disk_maker::write_disk_files(out_dir, files);
    std::cout << "wrote " << files.size() << " files into " << out_dir << " (seed " << seed << ")\n";
  } catch (const std::exception& e) {
    std::cerr << "make_program_disk: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
