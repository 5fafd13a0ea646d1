// A Markdown text through md4c: headings and paragraphs (a list item is a
// paragraph of its own), links as their text; code blocks, tables, raw
// HTML, images and footnotes (the marks "[^label]" and the notes
// "[^label]: ...", which md4c does not know) left out, and so is a YAML
// metadata block at the start, whose title names the book.
#include <libxml/HTMLparser.h>
#include <md4c.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "books/front_matter.hpp"
#include "books/pandoc_tables.hpp"
#include "books/prose.hpp"
#include "platform/cp437.hpp"

namespace kestrave::books {

namespace {

// The NULs after the text md4c is given.
constexpr std::size_t padding = 16;

struct MarkdownRun {
  ProseBuilder& prose;
  // The text md4c reads, and the end of the NULs that follow it.
  std::string_view source;
  const char* padded_end = nullptr;
  int skipped = 0;           // inside blocks and spans that are no prose
  int depth = 0;             // blocks entered and not left
  int note_depth = -1;       // the depth of the footnote being left out, if any
  bool block_start = false;  // a paragraph or list item whose text has not begun
  bool in_link = false;      // a link's text, gathered to see whether it is a footnote mark
  std::string link_text{};
  std::exception_ptr failure{};  // kept here: an exception must not cross md4c's C frames
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The length of a footnote mark "[^label]" at the start of the text, 0
// when there is none.
std::size_t note_mark_length(std::string_view text) {
  if (!text.starts_with("[^")) return 0;
  std::size_t end = 2;
  while (end < text.size() && !is_blank(text[end]) && text[end] != '[' && text[end] != ']') ++end;
  return end > 2 && end < text.size() && text[end] == ']' ? end + 1 : 0;
}

std::string without_note_marks(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t mark = note_mark_length(text.substr(at));
    if (mark > 0) at += mark;
    else out += text[at++];
  }
  return out;
}

// A footnote's first line: "[^label]:", indented by three blanks at most.
bool begins_note(std::string_view line) {
  for (int i = 0; i < 3 && line.starts_with(' '); ++i) line.remove_prefix(1);
  const std::size_t mark = note_mark_length(line);
  return mark > 0 && line.substr(mark).starts_with(':');
}

// Whether the text at `at` stands on the line right after a footnote's
// first line. md4c takes a note whose text is one word as a link
// reference definition and drops it, and its continuation lines then
// come as a paragraph of their own.
bool follows_note_line(std::string_view source, const char* at) {
  if (at <= source.data() || at > source.data() + source.size()) return false;
  const auto offset = static_cast<std::size_t>(at - source.data());
  const std::size_t end = source.rfind('\n', offset - 1);
  if (end == std::string_view::npos || end == 0) return false;
  const std::size_t begin = source.rfind('\n', end - 1);
  return begins_note(source.substr(begin == std::string_view::npos ? 0 : begin + 1,
                                   end - (begin == std::string_view::npos ? 0 : begin + 1)));
}

// A piece of text md4c reports, cut to the text it was given: a piece
// inside the copy never reaches past the text's end. Pieces elsewhere are
// md4c's own (the blank of a line end, a tab's spaces).
std::string_view within_source(const MarkdownRun& run, const char* chars, std::size_t size) {
  const std::less<const char*> before;
  const char* begin = run.source.data();
  const char* end = begin + run.source.size();
  if (before(chars, begin) || !before(chars, run.padded_end)) return {chars, size};
  if (!before(chars, end)) return {};
  return {chars, std::min(size, static_cast<std::size_t>(end - chars))};
}

// A character reference's code in UTF-8; one that names no character is
// the replacement character.
std::string utf8_of(unsigned long code) {
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  return utf8_encode(static_cast<char32_t>(code));
}

// "&amp;", "&#233;", "&#xE9;" as the character; libxml2 knows the names.
std::string entity_text(std::string_view entity) {
  if (entity.size() < 3 || entity.front() != '&' || entity.back() != ';') return std::string(entity);
  const std::string name(entity.substr(1, entity.size() - 2));
  if (name[0] == '#') {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::string digits = name.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 7) return "\xEF\xBF\xBD";
    return utf8_of(std::stoul(digits, nullptr, hex ? 16 : 10));
  }
  const htmlEntityDesc* known = htmlEntityLookup(reinterpret_cast<const xmlChar*>(name.c_str()));
  return known ? utf8_of(known->value) : std::string(entity);
}

bool is_skipped_block(MD_BLOCKTYPE type) {
  return type == MD_BLOCK_CODE || type == MD_BLOCK_HTML || type == MD_BLOCK_TABLE || type == MD_BLOCK_HR;
}

int enter_block(MD_BLOCKTYPE type, void* detail, void* data) {
  auto& run = *static_cast<MarkdownRun*>(data);
  ++run.depth;
  if (is_skipped_block(type)) ++run.skipped;
  run.block_start = type == MD_BLOCK_P || type == MD_BLOCK_LI;
  if (run.skipped > 0) return 0;
  try {
    if (type == MD_BLOCK_H) run.prose.heading(static_cast<int>(static_cast<MD_BLOCK_H_DETAIL*>(detail)->level));
    else if (type == MD_BLOCK_P || type == MD_BLOCK_LI) run.prose.paragraph();
  } catch (...) {
    run.failure = std::current_exception();
    return 1;
  }
  return 0;
}

int leave_block(MD_BLOCKTYPE type, void*, void* data) {
  auto& run = *static_cast<MarkdownRun*>(data);
  if (run.depth-- == run.note_depth) {
    run.note_depth = -1;
    --run.skipped;
  }
  if (is_skipped_block(type)) {
    --run.skipped;
    return 0;
  }
  try {
    if (run.skipped == 0 && (type == MD_BLOCK_H || type == MD_BLOCK_P || type == MD_BLOCK_LI)) run.prose.paragraph();
  } catch (...) {
    run.failure = std::current_exception();
    return 1;
  }
  return 0;
}

int enter_span(MD_SPANTYPE type, void*, void* data) {
  auto& run = *static_cast<MarkdownRun*>(data);
  if (type == MD_SPAN_IMG || type == MD_SPAN_LATEXMATH || type == MD_SPAN_LATEXMATH_DISPLAY) ++run.skipped;
  if (type == MD_SPAN_A) {
    run.in_link = true;
    run.link_text.clear();
  }
  return 0;
}

int leave_span(MD_SPANTYPE type, void*, void* data) {
  auto& run = *static_cast<MarkdownRun*>(data);
  if (type == MD_SPAN_IMG || type == MD_SPAN_LATEXMATH || type == MD_SPAN_LATEXMATH_DISPLAY) --run.skipped;
  if (type != MD_SPAN_A) return 0;
  // A footnote mark whose note md4c took for a link reference definition
  // comes as a link with the text "^label".
  run.in_link = false;
  if (note_mark_length("[" + run.link_text + "]") == run.link_text.size() + 2) return 0;
  try {
    run.prose.add(run.link_text);
  } catch (...) {
    run.failure = std::current_exception();
    return 1;
  }
  return 0;
}

int text(MD_TEXTTYPE type, const MD_CHAR* chars, MD_SIZE size, void* data) {
  auto& run = *static_cast<MarkdownRun*>(data);
  if (run.skipped > 0) return 0;
  const std::string_view piece = within_source(run, chars, size);
  if (run.block_start) {
    run.block_start = false;
    if (type == MD_TEXT_NORMAL && (begins_note(piece) || follows_note_line(run.source, chars))) {
      run.note_depth = run.depth;
      ++run.skipped;
      return 0;
    }
  }
  const auto add = [&run](std::string_view text) {
    if (run.in_link) run.link_text += text;
    else run.prose.add(text);
  };
  try {
    switch (type) {
      case MD_TEXT_NORMAL: add(without_note_marks(piece)); break;
      case MD_TEXT_CODE: add(piece); break;
      case MD_TEXT_ENTITY: add(entity_text(piece)); break;
      case MD_TEXT_BR:
      case MD_TEXT_SOFTBR: add(" "); break;
      default: break;  // raw HTML, a NUL, mathematics
    }
  } catch (...) {
    run.failure = std::current_exception();
    return 1;
  }
  return 0;
}

}  // namespace

Book read_markdown(std::string_view file, std::string_view bytes) {
  Book book;
  book.format = Format::markdown;
  // The metadata block is no prose; md4c would read it as a paragraph.
  const FrontMatter metadata = front_matter(bytes);
  book.title = collapsed(metadata.title);
  bytes.remove_prefix(metadata.length);
  ProseBuilder prose(file, book);
  MarkdownRun run{prose, {}};
  MD_PARSER parser{};
  parser.flags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS;
  parser.enter_block = enter_block;
  parser.leave_block = leave_block;
  parser.enter_span = enter_span;
  parser.leave_span = leave_span;
  parser.text = text;
  // md4c 0.4.8 looks at the byte after its input in places (a link's
  // closing bracket, an ordered list's mark) and, finding one there, reports
  // spans that run past the end. It is given a copy whose following bytes
  // are NULs, which end no construct.
  std::string padded(bytes);
  blank_pandoc_tables(padded);
  padded.append(padding, '\0');
  run.source = std::string_view(padded.data(), bytes.size());
  run.padded_end = padded.data() + padded.size();
  const int status = md_parse(padded.data(), static_cast<MD_SIZE>(bytes.size()), &parser, &run);
  if (run.failure) std::rethrow_exception(run.failure);
  if (status != 0) throw BookError(file, "", "md4c could not read it as Markdown");
  prose.flush();
  parts_from_headings(book);
  return book;
}

}  // namespace kestrave::books
