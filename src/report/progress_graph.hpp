// The progress graph: for every exercise a bar of its average reading
// speed and one of its comprehension, 35 exercises to a screen page, on a
// scale the student confirms or types; F6 prints the page or them all.
#pragma once

#include "report/report_state.hpp"

namespace kestrave {

// Returns when the student leaves with Esc at one of its questions or on a
// page (the last key is then Esc).
void progress_graph(Reporter& r);

}  // namespace kestrave
