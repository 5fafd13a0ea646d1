// The tables of pandoc's own Markdown that md4c does not know (it knows
// the pipe tables): simple tables (a header line over a line of dashed
// runs, one run a column), multiline tables (between two lines of dashes,
// the header's runs below the header) and grid tables (rows between
// +---+---+ lines), with or without their header, and the caption that
// follows one (a paragraph that begins "Table:" or ":"), a pipe table's
// too. md4c would read their cells and captions as paragraphs; they are
// no prose.
#pragma once

#include <string>

namespace kestrave::books {

// Blanks every byte of the tables' lines (and their captions') but the
// line ends, so that the text keeps its length and its line numbers.
void blank_pandoc_tables(std::string& text);

}  // namespace kestrave::books
