// The word lists w1-w20: a target word and candidate lines of words that
// look like it (form / from / farm) among other words of its grade; short
// common words in w1, longer and rarer ones towards w20.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "list_layout.hpp"
#include "material.hpp"
#include "prng.hpp"

namespace kestrave::disk_maker {

inline constexpr int word_lists = 20;

// Every word of the material: the grades and the look-alike groups.
std::vector<std::string> every_word(const Material& material);

// The words of the universe that look most like the target, best first:
// its look-alike group; words one edit away; two edits away (targets of
// five letters or more) or three (ten or more); words of about its length
// with its first two and last letter, or long words with its first three
// and last two or first two and last three letters. The order within each
// rank is random.
std::vector<std::string> lookalike_words(const Material& material, const std::vector<std::string>& universe,
                                         const std::string& target, Random& random);

// List n (1-20). Targets already in used are not taken again; the list's
// targets are added to it.
std::vector<Exercise> make_word_list(const Material& material, int n, Random& random, std::set<std::string>& used);

}  // namespace kestrave::disk_maker
