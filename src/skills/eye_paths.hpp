// The three paths of the eye exercise's moving dot, cell by cell, and where
// each begins.
#pragma once

#include <vector>

namespace kestrave {

struct ScreenCell {
  int row;
  int col;
  bool operator==(const ScreenCell&) const = default;
};

inline constexpr int eye_forms = 3;

// Form 1 (underline): rows 5 to 22, each from column 2 to 79 (1404 cells).
// Form 2 ("S" movement): rows 5, 7, ..., 21 from column 2 to 79, each
// followed by the next row from column 79 back to 2 (1404 cells).
// Form 3 (narrow underline): rows 5, 7, ..., 21 from column 12 to 69 (522
// cells). A form outside 1 to 3 has no path.
std::vector<ScreenCell> eye_path(int form);
// The cell where the form's path begins: (5, 2), (5, 2) or (5, 12).
ScreenCell eye_start_marker(int form);

}  // namespace kestrave
