// The character lists ch1-ch10: groups of letters, digits and signs, from
// two characters in ch1 to seven or eight in ch10, among near misses of the
// target (one character changed, two neighbours swapped, a look-alike such
// as O / 0, l / 1, rn / m, S / 5, B / 8).
#pragma once

#include <string>
#include <vector>

#include "list_layout.hpp"
#include "prng.hpp"

namespace kestrave::disk_maker {

inline constexpr int character_lists = 10;

// A near miss of the group: never the group itself, and only with
// characters of the alphabet.
std::string near_miss(const std::string& group, const std::string& alphabet, Random& random);

// List n (1-10).
std::vector<Exercise> make_character_list(int n, Random& random);

}  // namespace kestrave::disk_maker
