/*
 * Turns a form number into the ordered cells of its path by looking up one table row and walking
 * its rows. The start marker is the path's first cell, so it follows the table.
 */
#include "skills/eye_paths.hpp"

namespace kestrave {

namespace {

struct Sweep {
  int first_row;
  int last_row;
  int row_step;
  int from_col;
  int to_col;
  // Each row of the sweep followed by the row under it, right to left.
  bool returns;
};

// The second entry stops at row 21 because its return pass adds row 22.
constexpr Sweep sweeps[eye_forms] = {
    {5, 22, 1, 2, 79, false},
    {5, 21, 2, 2, 79, true},
    {5, 21, 2, 12, 69, false},
};

void add_row(std::vector<ScreenCell>& path, int row, int from_col, int to_col) {
  // Stopping at to_col + step includes the end column in either direction.
  const int step = from_col <= to_col ? 1 : -1;
  for (int col = from_col; col != to_col + step; col += step) path.push_back({row, col});
}

}  // namespace

std::vector<ScreenCell> eye_path(int form) {
  std::vector<ScreenCell> path;
  if (form < 1 || form > eye_forms) return path;
  const Sweep& s = sweeps[form - 1];
  for (int row = s.first_row; row <= s.last_row; row += s.row_step) {
    add_row(path, row, s.from_col, s.to_col);
    if (s.returns) add_row(path, row + 1, s.to_col, s.from_col);
  }
  return path;
}

ScreenCell eye_start_marker(int form) { return eye_path(form).front(); }

}  // namespace kestrave
