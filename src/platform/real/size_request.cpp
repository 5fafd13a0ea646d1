/*
 * Works out from the terminal's size alone which screen rows fit and where the request's lines go;
 * drawing is left to the caller.
 */
#include "platform/real/size_request.hpp"

#include <algorithm>
#include <array>

#include "platform/screen.hpp"

namespace kestrave {

std::optional<int> hidden_top_rows(int cols, int rows) {
  if (cols < screen_cols || rows < screen_rows - 1) return std::nullopt;
  return rows >= screen_rows ? 0 : 1;
}

std::vector<PlacedText> size_request_lines(int cols, int rows) {
  const std::array<std::string, 3> lines = {
      "Please make this window larger:",
      "at least 80 columns and 24 rows.",
      "(It is " + std::to_string(cols) + " x " + std::to_string(rows) + " now.)",
  };
  // Ten rows put the lines on rows 4 to 6; max keeps a terminal of one row from giving -1.
  const int top = std::max(0, rows / 2 - 1);
  std::vector<PlacedText> placed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = top + static_cast<int>(i);
    if (row >= rows) break;
    const int length = static_cast<int>(lines[i].size());
    // On 40 columns the 31 characters of the first line start at column 4.
    const int col = std::max(0, (cols - length) / 2);
    placed.push_back({row, col, lines[i].substr(0, static_cast<std::size_t>(std::max(0, cols - col)))});
  }
  return placed;
}

}  // namespace kestrave
