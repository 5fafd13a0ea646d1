// The few rules of a book's style sheets its prose needs: which classes
// set code (a monospaced font), captions (italics) and headings (bold).
#include "books/style_sheet.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kestrave::books {
namespace {

std::string classes(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "" : " ") + name;
  return out;
}

TEST(StyleSheet, TheClassesOfCodeCaptionsAndHeadings) {
  const struct {
    const char* css;
    const char* monospaced;
    const char* italic;
    const char* bold;
  } cases[] = {
      // LibreOffice's and calibre's: one class a rule, the family quoted.
      {".span5 {\n  font-family: 'Liberation Mono';\n  font-size: 10pt;\n}\n.span4 { font-style: italic }\n"
       ".span2 { font-family: 'Arial'; font-weight: bold; }",
       "span5", "span4", "span2"},
      {"p.calibre3 { font-family: \"Courier New\", monospace } span.x, .y { font-family: Georgia, monospace }",
       "calibre3 x y", "", ""},
      {".a { font-family: Consolas } .b { font-family: 'Source Code Pro' } .c { font-family: Georgia, serif }", "a b",
       "", ""},
      // The later rule wins; !important is no part of the value.
      {".a { font-style: italic } .a { font-style: normal } .b { font-weight: 700 !important }", "", "", "b"},
      // Comments, @media read into, other at-rules passed over.
      {"@import url(x.css); /* .a { font-style: italic } */ @font-face { font-family: Mono; } "
       "@media print { .m { font-style: oblique } }",
       "", "m", ""},
      // Selectors that do not end in one class set none.
      {"div.x p { font-style: italic } p.a.b { font-style: italic } a:hover { font-style: italic } "
       "p.first:first-letter { font-weight: bold }",
       "", "", ""},
      {"div > .frame1 { font-style: italic }", "", "frame1", ""},
  };
  for (const auto& c : cases) {
    ClassStyles styles;
    add_style_sheet(c.css, styles);
    EXPECT_EQ(classes(styles.monospaced), c.monospaced) << c.css;
    EXPECT_EQ(classes(styles.italic), c.italic) << c.css;
    EXPECT_EQ(classes(styles.bold), c.bold) << c.css;
  }
}

// A sheet without its end, or with braces that do not close, is read as
// far as it goes.
TEST(StyleSheet, ASheetCutShortIsReadAsFarAsItGoes) {
  ClassStyles styles;
  add_style_sheet(".a { font-style: italic } .b { font-style: italic", styles);
  add_style_sheet("@media screen { .c { font-family: monospace } ", styles);
  add_style_sheet("/* never closed .d { font-style: italic }", styles);
  EXPECT_EQ(classes(styles.italic), "a b");
  EXPECT_EQ(classes(styles.monospaced), "c");
}

}  // namespace
}  // namespace kestrave::books
