/*
 * Sorts class names into monospaced, italic and bold by reading CSS text directly, with no syntax
 * tree. A sheet loses its comments first, then is cut at braces and semicolons into rules; each
 * rule's selectors are reduced to class names, and its declarations put those names into the sets
 * of one ClassStyles or take them out. That object is the only state carried from rule to rule and
 * sheet to sheet, so sheets must be added in the order in which they override each other.
 */
#include "books/style_sheet.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "books/book.hpp"

namespace kestrave::books {

namespace {

// Pieces of the names of the common monospaced families: Courier (New),
// Liberation, DejaVu and Noto Sans Mono, Consolas, Lucida Console, Menlo,
// Monaco, Source Code Pro, Fira Code, Inconsolata, Andale Mono.
constexpr std::array monospaced_name_pieces = {
    "mono", "courier", "consol", "menlo", "monaco", "typewriter", "code", "inconsolata", "fixedsys",
};

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above ASCII become where char is signed.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Pieces are trimmed and empty ones kept, so there is at least one: "a, ,b" gives "a", "" and "b",
// and an empty text gives one empty piece. is_monospaced_family relies on this when it takes
// front().
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  for (;;) {
    const std::size_t end = text.find(separator, at);
    out.push_back(trimmed(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at)));
    if (end == std::string_view::npos) return out;
    at = end + 1;
  }
}

std::string_view unquoted(std::string_view name) {
  // The size test keeps a lone quote from counting as both the opening and the closing one.
  if (name.size() >= 2 && (name.front() == '\'' || name.front() == '"') && name.back() == name.front())
    return trimmed(name.substr(1, name.size() - 2));
  return name;
}

std::string without_comments(std::string_view css) {
  std::string out;
  out.reserve(css.size());
  std::size_t at = 0;
  while (at < css.size()) {
    const std::size_t open = css.find("/*", at);
    out.append(css.substr(at, open == std::string_view::npos ? std::string_view::npos : open - at));
    if (open == std::string_view::npos) break;
    const std::size_t close = css.find("*/", open + 2);
    if (close == std::string_view::npos) break;
    out += ' ';
    at = close + 2;
  }
  return out;
}

// The class a selector ends in, when its last compound is an element
// name and one class or the class alone: "p.code", "div > .span5".
std::string last_class(std::string_view selector) {
  const std::size_t cut = selector.find_last_of(" \t\r\n>+~");
  const std::string_view compound = cut == std::string_view::npos ? selector : selector.substr(cut + 1);
  const std::size_t dot = compound.find('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view name = compound.substr(dot + 1);
  // A further class or a pseudo-class brings in a '.' or ':' and so fails this test: "p.a.b" and
  // "p.code:hover" give no class.
  const bool plain_name = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || static_cast<unsigned char>(c) >= 0x80;
  });
  return plain_name ? std::string(name) : std::string();
}

// Erasing is what lets a later "font-style: normal" undo an earlier "italic" for the same class.
void set(std::set<std::string>& classes, const std::string& name, bool on) {
  if (on) classes.insert(name);
  else classes.erase(name);
}

void add_rule(std::string_view prelude, std::string_view body, ClassStyles& styles) {
  std::vector<std::string> classes;
  for (const std::string_view selector : split(prelude, ','))
    if (std::string name = last_class(selector); !name.empty()) classes.push_back(std::move(name));
  if (classes.empty()) return;
  for (const std::string_view declaration : split(body, ';')) {
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string property = lower(trimmed(declaration.substr(0, colon)));
    std::string value = lower(trimmed(declaration.substr(colon + 1)));
    // Cutting the mark off leaves the bare keyword for the comparisons below: "bold !important" is
    // compared as "bold".
    if (const std::size_t important = value.find("!important"); important != std::string::npos)
      value = std::string(trimmed(std::string_view(value).substr(0, important)));
    if (property == "font-family") {
      for (const std::string& name : classes) set(styles.monospaced, name, is_monospaced_family(value));
    } else if (property == "font-style") {
      for (const std::string& name : classes) set(styles.italic, name, value == "italic" || value == "oblique");
    } else if (property == "font-weight") {
      const bool bold =
          value == "bold" || value == "bolder" || value == "600" || value == "700" || value == "800" || value == "900";
      for (const std::string& name : classes) set(styles.bold, name, bold);
    }
  }
}

// The rules of css, and of the @media blocks in it down to a depth.
void add_rules(std::string_view css, ClassStyles& styles, int depth) {
  std::size_t at = 0;
  while (at < css.size()) {
    const std::size_t open = css.find_first_of("{;", at);
    // Whichever comes first decides: a ';' before any '{' ends a statement that has no block.
    if (open == std::string_view::npos) return;
    const std::string_view prelude = trimmed(css.substr(at, open - at));
    if (css[open] == ';') {  // an at-rule without a block: @import, @charset
      at = open + 1;
      continue;
    }
    std::size_t close = open + 1;
    // Finds the brace that matches the opening one, so a nested block stays whole: in "@media
    // print { p.code { } }" the level goes 1, 2, 1, 0. Without a match, close stops at the end of
    // the text and the body is all that is left.
    for (int level = 1; close < css.size(); ++close) {
      if (css[close] == '{') ++level;
      else if (css[close] == '}' && --level == 0) break;
    }
    const std::string_view body = css.substr(open + 1, close - open - 1);
    // The depth limit bounds the recursion however deeply a sheet nests its @media blocks. Blocks
    // of other at-rules are stepped over whole.
    if (!prelude.starts_with('@')) add_rule(prelude, body, styles);
    else if (lower(prelude).starts_with("@media") && depth < max_nesting) add_rules(body, styles, depth + 1);
    at = close + 1;
  }
}

}  // namespace

bool is_monospaced_family(std::string_view families) {
  const std::vector<std::string_view> names = split(families, ',');
  if (std::any_of(names.begin(), names.end(), [](std::string_view n) { return lower(unquoted(n)) == "monospace"; }))
    return true;
  // Only the first family is searched for the pieces: "'Courier New', serif" passes through
  // "courier", while "Georgia, Courier" does not.
  const std::string first = lower(unquoted(names.front()));
  return std::any_of(monospaced_name_pieces.begin(), monospaced_name_pieces.end(),
                     [&](const char* piece) { return first.find(piece) != std::string::npos; });
}

// Comments must go before the rules are cut, since a brace or semicolon inside one would be taken
// for the sheet's own.
void add_style_sheet(std::string_view css, ClassStyles& styles) { add_rules(without_comments(css), styles, 0); }

}  // namespace kestrave::books
