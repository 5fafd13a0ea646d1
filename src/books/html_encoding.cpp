/*
 * Works out which encoding an HTML page's bytes are in, and separately cuts the internal subset
 * out of its doctype. For the encoding, a UTF-16 byte order mark or a "<" written as two bytes
 * decides first. After that comes the charset the page declares, looked up in a fixed table, and
 * last a test of whether the bytes are UTF-8. The doctype function is a plain scan that shares
 * only the small text helpers with this and keeps no state between calls.
 */
#include "books/html_encoding.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "books/prose.hpp"
#include "disks/plain_text.hpp"

namespace kestrave::books {

namespace {

// One byte in, one byte out, so an offset found in the lowered copy holds in the original too;
// without_internal_subset relies on this.
std::string lower(std::string_view text) {
  std::string out(text);
  // The cast matters: std::tolower is undefined for a negative char, which a byte above 0x7F may
  // be.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The value written after a name and "=", quoted or not: `encoding="UTF-8"`
// or `charset=utf-8`.
std::string value_after(std::string_view text, std::size_t at) {
  while (at < text.size() && is_blank(text[at])) ++at;
  // No "=" after the name gives an empty value, which declared_charset takes as nothing declared
  // in a meta element.
  if (at >= text.size() || text[at] != '=') return {};
  ++at;
  while (at < text.size() && is_blank(text[at])) ++at;
  if (at < text.size() && (text[at] == '"' || text[at] == '\'')) ++at;
  // The value ends at the first character that cannot stand in a label, so no closing quote is
  // looked for: in content="text/html; charset=utf-8" it stops at the final quote and gives utf-8.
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
    // The name must stand before the "?>", or a later "encoding" in the page would be taken for
    // the declaration's. The 8 steps over the word "encoding".
    if (name != std::string::npos && name < end) return value_after(head, name + 8);
  }
  for (std::size_t meta = head.find("<meta"); meta != std::string::npos; meta = head.find("<meta", meta + 5)) {
    // A meta element cut off by the 2048-byte limit has no ">", so it ends where head does. That
    // also makes the test below fail when "charset" is not found, as npos is never less than a
    // size.
    const std::size_t end = std::min(head.find('>', meta), head.size());
    const std::size_t name = head.find("charset", meta);
    if (name < end) {
      const std::string value = value_after(head, name + 7);
      if (!value.empty()) return value;
    }
  }
  return {};
}

// The charset labels a page may give and the encodings they are read in,
// by the names iconv knows. The Latin-1 family and ASCII read as
// Windows-1252, as browsers read them (its bytes 0x80-0x9F are the curly
// quotes and dashes, not controls); UTF-16 named in a page whose bytes are
// not UTF-16 is taken as UTF-8, as browsers take it.
struct Label {
  // Compared exactly with a lowered charset, so a label with a capital in it would never match.
  const char* label;
  const char* encoding;
};
// Some labels are read as a larger set that contains them: gb2312 and gbk as GB18030, euc-kr as
// CP949. The spelling "UTF-8" is also tested for in html_encoding, so it must stay the same here.
constexpr std::array labels = {
    Label{"utf-8", "UTF-8"},
    Label{"utf8", "UTF-8"},
    Label{"unicode-1-1-utf-8", "UTF-8"},
    Label{"utf-16", "UTF-8"},
    Label{"utf-16le", "UTF-8"},
    Label{"utf-16be", "UTF-8"},
    Label{"us-ascii", "WINDOWS-1252"},
    Label{"ascii", "WINDOWS-1252"},
    Label{"iso-8859-1", "WINDOWS-1252"},
    Label{"iso8859-1", "WINDOWS-1252"},
    Label{"iso_8859-1", "WINDOWS-1252"},
    Label{"latin1", "WINDOWS-1252"},
    Label{"l1", "WINDOWS-1252"},
    Label{"cp819", "WINDOWS-1252"},
    Label{"windows-1252", "WINDOWS-1252"},
    Label{"cp1252", "WINDOWS-1252"},
    Label{"x-cp1252", "WINDOWS-1252"},
    Label{"iso-8859-2", "ISO-8859-2"},
    Label{"latin2", "ISO-8859-2"},
    Label{"iso-8859-3", "ISO-8859-3"},
    Label{"iso-8859-4", "ISO-8859-4"},
    Label{"iso-8859-5", "ISO-8859-5"},
    Label{"iso-8859-6", "ISO-8859-6"},
    Label{"iso-8859-7", "ISO-8859-7"},
    Label{"iso-8859-8", "ISO-8859-8"},
    Label{"iso-8859-9", "WINDOWS-1254"},
    Label{"latin5", "WINDOWS-1254"},
    Label{"iso-8859-10", "ISO-8859-10"},
    Label{"iso-8859-13", "ISO-8859-13"},
    Label{"iso-8859-14", "ISO-8859-14"},
    Label{"iso-8859-15", "ISO-8859-15"},
    Label{"latin9", "ISO-8859-15"},
    Label{"iso-8859-16", "ISO-8859-16"},
    Label{"windows-1250", "WINDOWS-1250"},
    Label{"cp1250", "WINDOWS-1250"},
    Label{"windows-1251", "WINDOWS-1251"},
    Label{"cp1251", "WINDOWS-1251"},
    Label{"windows-1253", "WINDOWS-1253"},
    Label{"windows-1254", "WINDOWS-1254"},
    Label{"windows-1255", "WINDOWS-1255"},
    Label{"windows-1256", "WINDOWS-1256"},
    Label{"windows-1257", "WINDOWS-1257"},
    Label{"windows-1258", "WINDOWS-1258"},
    Label{"koi8-r", "KOI8-R"},
    Label{"koi8-u", "KOI8-U"},
    Label{"ibm866", "CP866"},
    Label{"cp866", "CP866"},
    Label{"macintosh", "MACINTOSH"},
    Label{"shift_jis", "SHIFT_JIS"},
    Label{"shift-jis", "SHIFT_JIS"},
    Label{"sjis", "SHIFT_JIS"},
    Label{"windows-31j", "CP932"},
    Label{"euc-jp", "EUC-JP"},
    Label{"iso-2022-jp", "ISO-2022-JP"},
    Label{"gb2312", "GB18030"},
    Label{"gbk", "GB18030"},
    Label{"gb18030", "GB18030"},
    Label{"big5", "BIG5"},
    Label{"euc-kr", "CP949"},
    Label{"ks_c_5601-1987", "CP949"},
};

}  // namespace

HtmlEncoding html_encoding(std::string_view file, std::string_view where, std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return {"UTF-16LE", 2};
  if (bytes.starts_with("\xFE\xFF")) return {"UTF-16BE", 2};
  // The length is given because a plain literal would end at its zero byte. No mark stands here,
  // so the number returned, the mark's length, is 0.
  if (bytes.starts_with(std::string_view("<\0", 2))) return {"UTF-16LE", 0};
  if (bytes.starts_with(std::string_view("\0<", 2))) return {"UTF-16BE", 0};
  const std::string declared = declared_charset(bytes);
  const auto label = std::find_if(labels.begin(), labels.end(), [&](const Label& l) { return declared == l.label; });
  // An empty declared also finds no label, but it means that nothing was declared and goes on to
  // the tests below.
  if (!declared.empty() && label == labels.end())
    throw BookError(file, where, "written in \"" + declared + "\", an encoding kvdisk does not read");
  const bool marked = bytes.starts_with("\xEF\xBB\xBF");
  // The mark outweighs the label: a marked page that declares iso-8859-1 is still taken as UTF-8.
  if (marked || (label != labels.end() && std::string_view(label->encoding) == "UTF-8")) {
    require_utf8(file, where, bytes);
    return {"UTF-8", marked ? 3u : 0u};
  }
  if (label != labels.end()) return {label->encoding, 0};
  return {readings_disk::first_non_utf8(bytes) ? "WINDOWS-1252" : "UTF-8", 0};
}

// Returns the bytes unchanged unless a whole subset is found. The search is for single-byte
// letters, so a UTF-16 page passes through as it is.
std::string without_internal_subset(std::string_view bytes) {
  const std::string head = lower(bytes.substr(0, 4096));
  const std::size_t doctype = head.find("<!doctype");
  if (doctype == std::string::npos || head.substr(0, doctype).find("<html") != std::string::npos)
    return std::string(bytes);
  // A ">" before any "[" means the doctype closes without a subset.
  const std::size_t open = bytes.find_first_of("[>", doctype);
  if (open == std::string_view::npos || bytes[open] != '[') return std::string(bytes);
  // The subset's end: the "]" outside a quoted value or a comment, then ">".
  std::size_t at = open + 1;
  // Holds the quote character that opened the current value, 0 outside one. In [a "]" b]> the
  // first bracket is passed over and the second ends the subset.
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
      // Lands on the comment's ">", and the step at the loop's end moves past it.
      at = end + 2;
    } else if (c == ']') {
      break;
    }
    ++at;
  }
  std::size_t end = at + 1;
  while (end < bytes.size() && is_blank(bytes[end])) ++end;
  // A subset that never closes, or has something other than blanks before the ">", leaves the page
  // as it was.
  if (at >= bytes.size() || end >= bytes.size() || bytes[end] != '>') return std::string(bytes);
  return std::string(bytes.substr(0, doctype)) + "<!DOCTYPE html>" + std::string(bytes.substr(end + 1));
}

}  // namespace kestrave::books
