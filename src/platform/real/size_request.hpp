// What the terminal shows instead of the screen while it is smaller than
// 80 x 25: a request to make the window larger, centred and cut to fit.
#pragma once

#include <string>
#include <vector>

namespace kestrave {

struct PlacedText {
  int row;  // from 0, as curses counts
  int col;
  std::string text;
  bool operator==(const PlacedText&) const = default;
};

// The lines of the request on a terminal of cols x rows, each already cut
// to the terminal's width; lines below its last row are left out.
std::vector<PlacedText> size_request_lines(int cols, int rows);

}  // namespace kestrave
