// What a book's style sheets say of its classes, as far as its prose
// needs: which classes set text in a monospaced font (code written as
// styled paragraphs, as LibreOffice and calibre write it), which in
// italics (a picture's caption) and which in bold (a heading). No library of Debian's reads CSS, so the
// few rules needed are read here: a rule whose selector ends in one class
// ("p.code", ".span5") and that sets font-family, font-style or
// font-weight; @media blocks are read into, other at-rules passed over.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace kestrave::books {

struct ClassStyles {
  std::set<std::string> monospaced;
  std::set<std::string> italic;
  std::set<std::string> bold;
};

// Adds the rules of one style sheet; a later rule for a class overrides
// an earlier one, as in the cascade.
void add_style_sheet(std::string_view css, ClassStyles& styles);

// Whether a font-family list names a monospaced font: the generic
// "monospace" anywhere in it, or a first family known to be one.
bool is_monospaced_family(std::string_view families);

}  // namespace kestrave::books
