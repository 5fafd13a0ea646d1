// check_disk: checks a program disk or readings disk folder with the
// programs' own loaders, prints one line per problem ("FILE: problem")
// and exits 1 when there is any.
//
//   check_disk FOLDER

#include <iostream>
#include <string_view>

#include "disks/disk_check.hpp"

int main(int argc, char** argv) {
  if (argc != 2 || std::string_view(argv[1]) == "--help") {
    std::cerr << "usage: check_disk FOLDER\n"
                 "  checks the marker files kvrx1 and kvrx2, the recognition lists of a program\n"
                 "  disk and the reading and quiz files of a readings disk\n";
    return argc == 2 ? 0 : 2;
  }
  const auto problems = kestrave::disk_check::check_disk(argv[1]);
  for (const auto& line : problems) std::cout << kestrave::disk_check::printable(line) << "\n";
  return problems.empty() ? 0 : 1;
}
