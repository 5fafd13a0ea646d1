/*
 * Works on the characters of names alone; no disk is touched here.
 */
#include "student/data_disk_names.hpp"

namespace kestrave {

std::string file_name_stem(std::string_view typed_name) {
  std::string stem(typed_name.substr(0, 3));
  for (char& c : stem)
    if (c == ' ') c = '-';
  // The cut to three characters came first, so "b:joe" is "b:j" by now and leaves "j".
  if (stem.rfind("b:", 0) == 0) stem.erase(0, 2);
  return stem;
}

std::string compared_name(std::string_view name) {
  std::string out;
  bool blank = false;
  for (const char c : name) {
    if (c == ' ' || c == '\t') {
      // A blank is only noted here and written before the next other character, so " al  b " gives
      // "AL B".
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return out;
}

std::string trimmed_name(std::string_view held) {
  const auto first = held.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(held.substr(first, held.find_last_not_of(" \t") - first + 1));
}

std::string progress_file_name(const std::string& student_file_name) { return student_file_name + ".dat"; }

}  // namespace kestrave
