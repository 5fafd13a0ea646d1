// A Markdown text through md4c: headings and paragraphs (a list item is a
// paragraph of its own), links as their text; code blocks, tables, raw
// HTML and images left out.
#include <libxml/HTMLparser.h>
#include <md4c.h>

#include <exception>

#include "books/prose.hpp"

namespace kestrave::books {

namespace {

struct MarkdownRun {
  ProseBuilder& prose;
  int skipped = 0;             // inside blocks and spans that are no prose
  std::exception_ptr failure;  // kept here: an exception must not cross md4c's C frames
};

std::string utf8_of(unsigned long code) {
  std::string out;
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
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
  if (is_skipped_block(type)) ++run.skipped;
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
  if (type == MD_SPAN_IMG || type == MD_SPAN_LATEXMATH || type == MD_SPAN_LATEXMATH_DISPLAY)
    ++static_cast<MarkdownRun*>(data)->skipped;
  return 0;
}

int leave_span(MD_SPANTYPE type, void*, void* data) {
  if (type == MD_SPAN_IMG || type == MD_SPAN_LATEXMATH || type == MD_SPAN_LATEXMATH_DISPLAY)
    --static_cast<MarkdownRun*>(data)->skipped;
  return 0;
}

int text(MD_TEXTTYPE type, const MD_CHAR* chars, MD_SIZE size, void* data) {
  auto& run = *static_cast<MarkdownRun*>(data);
  if (run.skipped > 0) return 0;
  const std::string_view piece(chars, size);
  try {
    switch (type) {
      case MD_TEXT_NORMAL:
      case MD_TEXT_CODE: run.prose.add(piece); break;
      case MD_TEXT_ENTITY: run.prose.add(entity_text(piece)); break;
      case MD_TEXT_BR:
      case MD_TEXT_SOFTBR: run.prose.add(" "); break;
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
  ProseBuilder prose(file, book);
  MarkdownRun run{prose, 0, nullptr};
  MD_PARSER parser{};
  parser.flags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS;
  parser.enter_block = enter_block;
  parser.leave_block = leave_block;
  parser.enter_span = enter_span;
  parser.leave_span = leave_span;
  parser.text = text;
  const int status = md_parse(bytes.data(), static_cast<MD_SIZE>(bytes.size()), &parser, &run);
  if (run.failure) std::rethrow_exception(run.failure);
  if (status != 0) throw BookError(file, "", "md4c could not read it as Markdown");
  prose.flush();
  parts_from_headings(book);
  return book;
}

}  // namespace kestrave::books
