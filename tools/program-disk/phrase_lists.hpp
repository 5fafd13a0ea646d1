// The phrase lists phr1-phr20: a target phrase of two words in phr1 up to
// five in phr20, made from the phrase templates, and candidate lines of
// phrases that differ from it by one word or by the order of two words.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "list_layout.hpp"
#include "material.hpp"
#include "prng.hpp"

namespace kestrave::disk_maker {

inline constexpr int phrase_lists = 20;

// List n (1-20). Targets already in used are not taken again; the list's
// targets are added to it.
std::vector<Exercise> make_phrase_list(const Material& material, int n, Random& random, std::set<std::string>& used);

}  // namespace kestrave::disk_maker
