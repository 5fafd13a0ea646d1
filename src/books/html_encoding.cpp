#include "books/html_encoding.hpp"

#include <libxml/encoding.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "books/prose.hpp"
#include "disks/plain_text.hpp"

namespace kestrave::books {

namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The value written after a name and "=", quoted or not: `encoding="UTF-8"`
// or `charset=utf-8`.
std::string value_after(std::string_view text, std::size_t at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  if (at >= text.size() || text[at] != '=') return {};
  ++at;
  while (at < text.size() && is_blank(text[at])) ++at;
  if (at < text.size() && (text[at] == '"' || text[at] == '\'')) ++at;
  std::size_t end = at;
  while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-' ||
                               text[end] == '_' || text[end] == ':' || text[end] == '.'))
    ++end;
  return std::string(text.substr(at, end - at));
}

// The charset the document's start declares, lower case: the XML
// declaration's encoding, else a meta element's charset; empty for none.
std::string declared_charset(std::string_view bytes) {
  const std::string head = lower(bytes.substr(0, 2048));
  if (head.starts_with("<?xml")) {
    const std::size_t end = head.find("?>");
    const std::size_t name = head.find("encoding");
    if (name != std::string::npos && name < end) return value_after(head, name + 8);
  }
  for (std::size_t meta = head.find("<meta"); meta != std::string::npos; meta = head.find("<meta", meta + 5)) {
    const std::size_t end = std::min(head.find('>', meta), head.size());
    const std::size_t name = head.find("charset", meta);
    if (name < end) {
      const std::string value = value_after(head, name + 7);
      if (!value.empty()) return value;
    }
  }
  return {};
}

// The names of the Latin-1 family, which browsers read as Windows-1252
// (its bytes 0x80-0x9F are the curly quotes and dashes, not controls).
constexpr std::array latin1_names = {"iso-8859-1", "iso8859-1", "latin1", "l1", "us-ascii", "ascii", "cp819"};

}  // namespace

std::string html_encoding(std::string_view file, std::string_view where, std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return {};
  if (bytes.starts_with(std::string_view("<\0", 2))) return "UTF-16LE";
  if (bytes.starts_with(std::string_view("\0<", 2))) return "UTF-16BE";
  const std::string declared = declared_charset(bytes);
  if (bytes.starts_with("\xEF\xBB\xBF") || declared == "utf-8" || declared == "utf8") {
    require_utf8(file, where, bytes);
    return "UTF-8";
  }
  if (std::find(latin1_names.begin(), latin1_names.end(), declared) != latin1_names.end()) return "windows-1252";
  if (declared.empty()) return readings_disk::first_non_utf8(bytes) ? "windows-1252" : "UTF-8";
  // The handler of an encoding libxml2 reaches through iconv is made for
  // the asking, and closed again.
  xmlCharEncodingHandler* handler = xmlFindCharEncodingHandler(declared.c_str());
  if (!handler) throw BookError(file, where, "written in \"" + declared + "\", an encoding libxml2 cannot read");
  xmlCharEncCloseFunc(handler);
  return declared;
}

std::string without_internal_subset(std::string_view bytes) {
  const std::string head = lower(bytes.substr(0, 4096));
  const std::size_t doctype = head.find("<!doctype");
  if (doctype == std::string::npos || head.substr(0, doctype).find("<html") != std::string::npos)
    return std::string(bytes);
  const std::size_t open = bytes.find_first_of("[>", doctype);
  if (open == std::string_view::npos || bytes[open] != '[') return std::string(bytes);
  // The subset's end: the "]" outside a quoted value or a comment, then ">".
  std::size_t at = open + 1;
  char quote = 0;
  while (at < bytes.size()) {
    const char c = bytes[at];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (bytes.substr(at).starts_with("<!--")) {
      const std::size_t end = bytes.find("-->", at + 4);
      if (end == std::string_view::npos) break;
      at = end + 2;
    } else if (c == ']') {
      break;
    }
    ++at;
  }
  std::size_t end = at + 1;
  while (end < bytes.size() && is_blank(bytes[end])) ++end;
  if (at >= bytes.size() || end >= bytes.size() || bytes[end] != '>') return std::string(bytes);
  return std::string(bytes.substr(0, doctype)) + "<!DOCTYPE html>" + std::string(bytes.substr(end + 1));
}

}  // namespace kestrave::books
