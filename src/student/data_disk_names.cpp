/*
 * Cuts the typed name before editing it, so "b:jones" becomes "b:j" and then the stem "j".
 */
#include "student/data_disk_names.hpp"

namespace kestrave {

std::string file_name_stem(std::string_view typed_name) {
  std::string stem(typed_name.substr(0, 3));
  for (char& c : stem)
    if (c == ' ') c = '-';
  if (stem.rfind("b:", 0) == 0) stem.erase(0, 2);
  return stem;
}

std::string progress_file_name(const std::string& student_file_name) { return student_file_name + ".dat"; }

}  // namespace kestrave
