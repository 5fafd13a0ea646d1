// A sentence with its blank made into the quiz screen's two question
// lines of 75 characters: the whole sentence if it fits, else the longest
// run of its clauses (cut after a comma, a semicolon, a colon or a dash)
// that holds the blank and fits, with "..." where it was cut.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "quizmaker/text_units.hpp"

namespace kestrave::quizmaker {

inline constexpr std::size_t question_line_width = 75;

// Nothing when no run of clauses of at least five words fits.
std::optional<std::array<std::string, 2>> question_lines(const TextUnits& units, const Sentence& sentence,
                                                         std::size_t blank, const std::string& blank_text);

}  // namespace kestrave::quizmaker
