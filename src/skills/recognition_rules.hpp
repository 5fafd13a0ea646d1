// The three kinds of recognition list and the rules a list's exercise must
// meet to be drillable: an answer that names the one candidate line holding
// the target, a credited word count, and a target and width that fit the
// screen. The disk checker and the list generator both hold lists to them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "skills/recognition_list.hpp"

namespace kestrave {

enum class ListKind { characters, words, phrases };

struct ListKindInfo {
  ListKind kind;
  std::string_view file_prefix;
  int lists;  // numbered 1 to this
};

inline constexpr std::array<ListKindInfo, 3> list_kinds = {{
    {ListKind::characters, "ch", 10},
    {ListKind::words, "w", 20},
    {ListKind::phrases, "phr", 20},
}};

// The widest list a disk should hold: its candidate lines then start at
// column 2, inside the screen's frame. The drill still runs lists up to
// max_display_width, whose lines cover the frame's left edge.
inline constexpr int framed_list_width = 70;

const ListKindInfo& list_kind_info(ListKind kind);
// "ch7", "w12", "phr3".
std::string list_file_name(ListKind kind, int number);

// Whether a candidate line holds the target. A character group is found
// anywhere in the line; a word or a phrase only whole, with no letter,
// digit or apostrophe right before or after it. Runs of blanks count as
// one blank, and an empty target is found nowhere.
bool holds_target(ListKind kind, std::string_view candidate, std::string_view target);

// What is wrong with an exercise, one short text per fault (none when it
// is drillable): the answer must be a whole number 1 to 9 naming the only
// candidate line that holds the target, N at least 1, W the length of the
// longest candidate and at most 70 (framed_list_width), the target 1 to 79
// characters.
std::vector<std::string> exercise_problems(ListKind kind, const RecognitionExercise& exercise);

}  // namespace kestrave
