// The progress graph: for every exercise a bar of its average reading
// speed and one of its comprehension, 35 exercises to a screen page, on a
// scale the student confirms or types; F6 prints the page or them all.
#pragma once

#include <string>

#include "report/report_state.hpp"

namespace kestrave {

// Returns Esc, the key the student leaves it with, at one of its questions
// or on a page.
std::string progress_graph(Reporter& r);

}  // namespace kestrave
