// A recognition list of the program disk (ch1-ch10, w1-w20, phr1-phr20):
// 130 items in ten blocks of 13, one block per exercise. Each block is a
// target, nine candidate lines, the number of the line holding the target,
// the credited word count N and the display width W. A comma inside a text
// is written "~" in the file and becomes "," when the list is loaded.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/drives.hpp"
#include "shell/item_file.hpp"

namespace kestrave {

inline constexpr int recognition_exercises = 10;
inline constexpr int recognition_candidates = 9;
inline constexpr int recognition_block_items = 13;
inline constexpr int recognition_list_items = recognition_exercises * recognition_block_items;
// The limits that keep a target and the candidates on the screen.
inline constexpr std::size_t max_target_chars = 79;
inline constexpr int max_display_width = 72;

// The loaded items, positions 1 to 130 of the text buffer at indexes 0 to 129.
struct RecognitionList {
  std::array<std::string, recognition_list_items> items;
};

// One exercise of a list: views into the list's items, valid while the
// list lives. The three numbers are the values (BASIC's VAL) of their items.
struct RecognitionExercise {
  std::string_view target;
  std::array<std::string_view, recognition_candidates> candidates;
  double answer = 0;
  double word_count = 0;
  double width = 0;
};

// Reads the 130 items in order, each with its comma markers replaced. A
// list with fewer items is the reader's failure (PcError 62, input past
// end); anything after the 130th item is not read.
RecognitionList read_recognition_list(ItemReader& reader);
// Opens, reads and closes a list file (failures are the drive's PcErrors).
RecognitionList load_recognition_list(Drives& drives, std::string_view name);

// Exercise e, 1 to 10 (a number outside is taken as the nearest of them).
RecognitionExercise recognition_exercise(const RecognitionList& list, int e);

// Where the drill puts things: the target's column on its row, and the
// candidates' column x = INT((80 - W) x 0.5) - 3 (the number text of a
// candidate starts at nearest(x)).
int target_column(std::size_t target_chars);
int candidate_column(double width);

}  // namespace kestrave
