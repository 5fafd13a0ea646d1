// The comprehension self-rating: five statements about the reading, each
// rated 1 to 10 on a ruler, and the percentage made from the ratings. The
// non-manual reading and the reading drills use it.
#pragma once

#include <array>

#include "shell/run_state.hpp"

namespace kestrave {

using Ratings = std::array<int, 5>;

// 2 x (33 - r1 - r2 - r3 + r4 + r5): the first three statements count
// against, the last two for; from 10 to 100.
int self_rating_percentage(const Ratings& r);

// Takes the five ratings, lets the student change any of them, and returns
// the percentage.
int self_rating(Trainer& t);

}  // namespace kestrave
