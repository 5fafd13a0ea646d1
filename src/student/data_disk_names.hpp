// How the names of the data-disk files are formed.
#pragma once

#include <string>
#include <string_view>

namespace kestrave {

// The file-name stem of a typed student name: its first 3 characters,
// blanks replaced by "-", a leading "b:" dropped.
std::string file_name_stem(std::string_view typed_name);

// The progress-record file of a student file.
std::string progress_file_name(const std::string& student_file_name);

}  // namespace kestrave
