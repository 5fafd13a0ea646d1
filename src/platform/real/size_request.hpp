// How much of the 80 x 25 screen a terminal shows, and what it shows
// instead while it is too small: a request to make the window larger,
// centred and cut to fit.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestrave {

struct PlacedText {
  int row;  // from 0, as curses counts
  int col;
  std::string text;
  bool operator==(const PlacedText&) const = default;
};

// The screen rows a terminal of cols x rows leaves out at the top: none
// when the whole screen fits; on 24 rows the first, which holds only the
// frame's top edge. Empty when the terminal is too small for the screen.
std::optional<int> hidden_top_rows(int cols, int rows);

// The lines of the request on a terminal of cols x rows, each already cut
// to the terminal's width; lines below its last row are left out.
std::vector<PlacedText> size_request_lines(int cols, int rows);

}  // namespace kestrave
