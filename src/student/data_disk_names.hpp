// How the names of the data-disk files are formed.
#pragma once

#include <string>
#include <string_view>

namespace kestrave {

// The file-name stem of a typed student name: its first 3 characters,
// blanks replaced by "-", a leading "b:" dropped.
std::string file_name_stem(std::string_view typed_name);

// A student's name for comparing: capitals, no blanks at either end, one
// blank between words. Two names are one student's when these agree: the
// file-name stem alone is shared by every name of the same three letters.
std::string compared_name(std::string_view name);

// A held name as the questions about it show it: no blanks at either end.
std::string trimmed_name(std::string_view held);

// The progress-record file of a student file.
std::string progress_file_name(const std::string& student_file_name);

}  // namespace kestrave
