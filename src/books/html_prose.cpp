#include "books/html_prose.hpp"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <set>
#include <string>

#include "books/html_encoding.hpp"

namespace kestrave::books {

namespace {

struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

std::string lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which the bytes of UTF-8 text can be where char is signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The view points into the tree's own memory and is good only while the Doc lives.
std::string_view name_of(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

// An attribute's value, whatever prefix it is written with ("epub:type"
// stays one name in the HTML parser). Only its text children are read.
std::string attribute(const xmlNode* node, std::string_view wanted) {
  for (const xmlAttr* a = node->properties; a; a = a->next) {
    std::string name = lower(reinterpret_cast<const char*>(a->name));
    if (a->ns && a->ns->prefix) name = lower(reinterpret_cast<const char*>(a->ns->prefix)) + ":" + name;
    if (name != wanted) continue;
    std::string value;
    for (const xmlNode* c = a->children; c; c = c->next)
      if (c->type == XML_TEXT_NODE && c->content) value += reinterpret_cast<const char*>(c->content);
    return value;
  }
  return {};
}

// Compares whole blank-separated words, so "notebook" does not match "note". Only the list is
// lowered: the word asked for must be lower case already, as must the entries of the tables below.
bool has_word(const std::string& list, std::string_view word) {
  std::size_t at = 0;
  const std::string l = lower(list);
  while (at < l.size()) {
    // The last word has no blank after it, so npos is cut back to the list's length; at then steps
    // past the end and the loop stops.
    const std::size_t end = std::min(l.find(' ', at), l.size());
    if (std::string_view(l).substr(at, end - at) == word) return true;
    at = end + 1;
  }
  return false;
}

constexpr std::array skipped_elements = {
    "script", "style",  "noscript", "template", "head",   "title",  "nav",        "img",   "svg",
    "math",   "figure", "table",    "pre",      "iframe", "object", "video",      "audio", "canvas",
    "form",   "button", "select",   "textarea", "input",  "sup",    "picture",    "map",   "footer",
    "aside",  "embed",  "dialog",   "menu",     "rt",     "rp",     "figcaption",
};

// Serves twice: Walk breaks the paragraph around these, and is_left_out looks for a leading note
// mark only in them. An element in neither this table nor the skipped one, such as "em", is walked
// through without a break.
constexpr std::array block_elements = {
    "p",  "div", "li",   "dd", "dt",     "blockquote", "section", "article", "header", "main",   "address",  "ul",
    "ol", "dl",  "body", "hr", "center", "details",    "summary", "caption", "html",   "hgroup", "fieldset", "legend",
};

// The EPUB structural semantics of what is no prose: notes, navigation,
// and the cover and title pages (pandoc marks its title page so).
constexpr std::array note_types = {
    "footnote", "footnotes", "endnote",   "endnotes",  "rearnote",  "rearnotes",     "noteref", "note",
    "toc",      "landmarks", "page-list", "pagebreak", "titlepage", "halftitlepage", "cover",
};
constexpr std::array note_roles = {
    "doc-footnote", "doc-endnote", "doc-endnotes", "doc-noteref", "doc-pagebreak", "navigation", "note", "doc-toc",
};

constexpr std::array note_classes = {"footnote", "footnotes", "endnote", "endnotes", "note", "notes"};

template <std::size_t N>
bool among(std::string_view name, const std::array<const char*, N>& names) {
  // One side is a string_view, so this compares characters, not pointers.
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == n; });
}

template <std::size_t N>
bool any_word(const std::string& list, const std::array<const char*, N>& words) {
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return has_word(list, w); });
}

std::string text_under(const xmlNode* node, int depth = 0) {
  std::string out;
  // Past the limit the deeper text is dropped quietly, whereas Walk throws.
  if (depth > max_nesting) return out;
  for (const xmlNode* c = node->children; c; c = c->next) {
    if (c->type == XML_TEXT_NODE && c->content) out += reinterpret_cast<const char*>(c->content);
    else if (c->type == XML_ELEMENT_NODE) out += text_under(c, depth + 1);
  }
  return out;
}

// A link to a place in the same book that shows only a mark: "1", "[12]",
// "*", "†".
bool is_note_mark_link(const xmlNode* node) {
  const std::string href = attribute(node, "href");
  // "#n5" and "notes.xhtml#n5" go on to the next test; a full address with "://" does not.
  if (href.empty() || href.find("://") != std::string::npos) return false;
  if (href.find('#') == std::string::npos) return false;
  std::string shown = text_under(node);
  shown.erase(
      std::remove_if(shown.begin(), shown.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
      shown.end());
  // The limit counts bytes after blanks are taken out: "[ 12 ]" becomes 4, and "†" alone takes 3
  // in UTF-8.
  if (shown.empty() || shown.size() > 8) return false;
  return std::none_of(shown.begin(), shown.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// A note written the older way: a paragraph that begins with the link
// back to its mark ("<p><a href="#ref2">2</a> The note.</p>").
bool begins_with_note_mark(const xmlNode* node) {
  for (const xmlNode* c = node->children; c; c = c->next) {
    if (c->type == XML_TEXT_NODE) {
      const std::string_view text = c->content ? reinterpret_cast<const char*>(c->content) : "";
      // Blanks between the opening tag and the link are layout and are passed over; any other text
      // before the link means an ordinary paragraph.
      if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) continue;
      return false;
    }
    if (c->type != XML_ELEMENT_NODE) continue;
    return lower(name_of(c)) == "a" && is_note_mark_link(c);
  }
  return false;
}

// Decides for the whole subtree: when this is true Walk does not go inside, so neither text nor
// ids below the element are recorded.
bool is_left_out(const xmlNode* node) {
  const std::string name = lower(name_of(node));
  if (among(name, skipped_elements)) return true;
  if (any_word(attribute(node, "epub:type"), note_types)) return true;
  if (any_word(attribute(node, "role"), note_roles)) return true;
  if (lower(attribute(node, "aria-hidden")) == "true") return true;
  // The attribute's presence is enough, whatever its value, which is why attribute() does not
  // serve here: it returns an empty string both for a missing attribute and for an empty one.
  for (const xmlAttr* a = node->properties; a; a = a->next)
    if (lower(reinterpret_cast<const char*>(a->name)) == "hidden") return true;
  if (any_word(attribute(node, "class"), note_classes)) return true;
  if (name == "a") return is_note_mark_link(node);
  return among(name, block_elements) && begins_with_note_mark(node);
}

int heading_level(std::string_view name) {
  // "h3" gives '3' - '0' = 3; "hr" and "h7" give 0, which Walk takes as no heading.
  if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') return name[1] - '0';
  return 0;
}

constexpr std::array monospaced_elements = {"code", "tt", "kbd", "samp"};
constexpr std::array italic_elements = {"i", "em", "cite"};
constexpr std::array bold_elements = {"b", "strong"};
constexpr std::array picture_elements = {"img", "svg", "picture"};

// Text of blanks alone, the no-break and the typographic spaces among
// them (LibreOffice keeps a picture's paragraph open with a no-break one).
bool is_blank_text(const xmlNode* text) {
  const std::string_view content = text->content ? reinterpret_cast<const char*>(text->content) : "";
  for (std::size_t at = 0; at < content.size();) {
    const std::string_view rest = content.substr(at);
    if (std::string_view(" \t\r\n\f\v").find(rest.front()) != std::string_view::npos) {
      ++at;
    } else if (rest.starts_with("\xC2\xA0")) {  // U+00A0
      at += 2;
    } else if (const auto third = rest.size() >= 3 ? static_cast<unsigned char>(rest[2]) : 0;
               rest.starts_with("\xE2\x80") && ((third >= 0x80 && third <= 0x8B) || third == 0xAF)) {
      // U+2000 to U+200B, U+202F
      at += 3;
    } else {
      return false;
    }
  }
  return true;
}

bool has_class(const xmlNode* node, const std::set<std::string>& classes) {
  if (classes.empty()) return false;
  const std::string list = attribute(node, "class");
  std::size_t at = 0;
  while (at < list.size()) {
    const std::size_t end = std::min(list.find(' ', at), list.size());
    if (classes.count(list.substr(at, end - at))) return true;
    at = end + 1;
  }
  return false;
}

// A LibreOffice text frame: a div of class "frame" and a number.
bool is_text_frame(const xmlNode* node) {
  if (lower(name_of(node)) != "div") return false;
  const std::string list = attribute(node, "class");
  std::size_t at = 0;
  while (at < list.size()) {
    const std::size_t end = std::min(list.find(' ', at), list.size());
    const std::string_view word = std::string_view(list).substr(at, end - at);
    if (word.size() > 5 && word.starts_with("frame") &&
        std::all_of(word.begin() + 5, word.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return true;
    at = end + 1;
  }
  return false;
}

// What an element's text is set in, for the rules that go by style: any
// text at all, text in an upright font, text in a font that is not
// monospaced, text in bold, and whether it holds a picture. Left-out elements count
// for none of it.
struct Look {
  std::size_t length = 0;  // the bytes of its text
  bool text = false;
  bool upright = false;
  bool proportional = false;
  bool bold = false;
  bool picture = false;
};

struct Walk {
  std::string_view file;
  std::string_view where;
  ProseBuilder& prose;
  Anchors& anchors;
  const DocumentStyle& style;
  bool code_by_style = true;
  std::map<const xmlNode*, Look> looks{};
  bool after_picture = false;   // the last block held only a picture
  std::size_t code_length = 0;  // the bytes of the code left out by its font

  const Look& look(const xmlNode* n, int depth) {
    if (const auto found = looks.find(n); found != looks.end()) return found->second;
    Look out;
    if (depth <= max_nesting) {
      for (const xmlNode* c = n->children; c; c = c->next) {
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
          if (!is_blank_text(c)) out.text = out.upright = out.proportional = true;
          if (c->content) out.length += std::char_traits<char>::length(reinterpret_cast<const char*>(c->content));
          continue;
        }
        if (c->type != XML_ELEMENT_NODE) continue;
        if (among(lower(name_of(c)), picture_elements)) out.picture = true;
        if (is_left_out(c) || (style.text_frames && is_text_frame(c))) continue;
        const Look& inner = look(c, depth + 1);
        out.length += inner.length;
        out.text |= inner.text;
        out.upright |= inner.upright;
        out.proportional |= inner.proportional;
        out.bold |= inner.bold;
        out.picture |= inner.picture;
      }
    }
    const std::string name = lower(name_of(n));
    if (among(name, monospaced_elements) || has_class(n, style.classes.monospaced)) out.proportional = false;
    if (among(name, italic_elements) || has_class(n, style.classes.italic)) out.upright = false;
    if (among(name, bold_elements) || has_class(n, style.classes.bold)) out.bold = out.text;
    return looks.emplace(n, out).first->second;
  }

  // A block that is no prose by its style: code set in a monospaced font,
  // or the caption set in italics under a picture (in italics, not bold:
  // a heading may be both). A block holding only a picture marks the next
  // one as its possible caption.
  bool is_styled_out(const xmlNode* block, int depth) {
    const Look& l = look(block, depth);
    if (!l.text) {
      if (l.picture) after_picture = true;
      return false;
    }
    const bool caption = after_picture && !l.upright && !l.bold;
    after_picture = false;
    if (caption) return true;
    if (l.proportional || !code_by_style) return false;
    code_length += l.length;
    return true;
  }

  void node(const xmlNode* n, int depth) {
    if (depth > max_nesting) throw BookError(file, where, "elements nested deeper than " + std::to_string(max_nesting));
    for (const xmlNode* c = n->children; c; c = c->next) {
      if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
        // Blanks alone, no-break ones too, only part two words.
        if (is_blank_text(c)) {
          prose.add(" ");
        } else {
          prose.add(reinterpret_cast<const char*>(c->content));
          after_picture = false;
        }
        continue;
      }
      if (c->type != XML_ELEMENT_NODE) continue;
      if (is_left_out(c) || (style.text_frames && is_text_frame(c))) continue;
      const std::string id = attribute(c, "id");
      if (!id.empty()) anchors.emplace(id, prose.next_index());
      const std::string name = lower(name_of(c));
      if (name == "a") {
        const std::string old_name = attribute(c, "name");
        if (!old_name.empty()) anchors.emplace(old_name, prose.next_index());
      }
      if (const int level = heading_level(name)) {
        after_picture = false;
        prose.heading(level);
        node(c, depth + 1);
        prose.paragraph();
      } else if (among(name, block_elements)) {
        if (name != "body" && name != "html" && is_styled_out(c, depth + 1)) continue;
        prose.paragraph();
        node(c, depth + 1);
        prose.paragraph();
      } else if (name == "br") {
        prose.add(" ");
      } else {
        node(c, depth + 1);
      }
    }
  }
};

Doc parsed(std::string_view file, std::string_view where, std::string_view bytes) {
  if (bytes.size() > max_member_bytes) throw BookError(file, where, "a document too large to read");
  // The encoding is chosen here, so the parser is told to keep to it.
  const HtmlEncoding encoding = html_encoding(file, where, bytes);
  const std::string text = without_internal_subset(bytes.substr(encoding.mark));
  Doc doc(htmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, encoding.name.c_str(),
                         HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING |
                             HTML_PARSE_NOIMPLIED | HTML_PARSE_COMPACT | HTML_PARSE_IGNORE_ENC));
  if (!doc) throw BookError(file, where, "libxml2 could not read it as HTML");
  return doc;
}

void nav_list(const xmlNode* list, int level, std::vector<NavEntry>& out, int depth) {
  if (depth > max_nesting) return;
  for (const xmlNode* li = list->children; li; li = li->next) {
    if (li->type != XML_ELEMENT_NODE || lower(name_of(li)) != "li") continue;
    for (const xmlNode* c = li->children; c; c = c->next) {
      if (c->type != XML_ELEMENT_NODE) continue;
      const std::string name = lower(name_of(c));
      if (name == "a" || name == "span") {
        const std::string title = collapsed(text_under(c));
        if (name == "a") out.push_back({title, level, attribute(c, "href")});
      } else if (name == "ol" || name == "ul") {
        nav_list(c, level + 1, out, depth + 1);
      }
    }
  }
}

// Searches depth first and returns the first match, or null when there is none. The node still
// belongs to the document.
const xmlNode* toc_nav(const xmlNode* n, int depth) {
  if (depth > max_nesting) return nullptr;
  for (const xmlNode* c = n->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    if (lower(name_of(c)) == "nav" && has_word(attribute(c, "epub:type"), "toc")) return c;
    if (const xmlNode* found = toc_nav(c, depth + 1)) return found;
  }
  return nullptr;
}

// The title and authors of the document's head, and the rules of its
// style elements (wherever they stand).
void head_of(const xmlNode* n, HeadInfo& head, ClassStyles& classes, int depth) {
  if (depth > max_nesting) return;
  for (const xmlNode* c = n->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    const std::string name = lower(name_of(c));
    if (name == "title" && head.title.empty()) {
      head.title = collapsed(text_under(c));
    } else if (name == "meta") {
      const std::string meta = lower(attribute(c, "name"));
      const std::string content = collapsed(attribute(c, "content"));
      if ((meta == "author" || meta == "dc.creator" || meta == "dcterms.creator") && !content.empty())
        head.authors.push_back(content);
    } else if (name == "style") {  // the HTML parser gives its text as CDATA
      std::string css;
      for (const xmlNode* t = c->children; t; t = t->next)
        if ((t->type == XML_TEXT_NODE || t->type == XML_CDATA_SECTION_NODE) && t->content)
          css += reinterpret_cast<const char*>(t->content);
      add_style_sheet(css, classes);
    } else if (name != "svg" && name != "math") {  // their title elements name a drawing
      head_of(c, head, classes, depth + 1);
    }
  }
}

}  // namespace

HeadInfo add_html_prose(std::string_view file, std::string_view where, std::string_view bytes, ProseBuilder& prose,
                        Anchors& anchors, const DocumentStyle& style) {
  const Doc doc = parsed(file, where, bytes);
  HeadInfo head;
  DocumentStyle own = style;
  head_of(reinterpret_cast<const xmlNode*>(doc.get()), head, own.classes, 0);
  const std::size_t first = prose.next_index();
  const Anchors anchors_before = anchors;
  Walk walk{file, where, prose, anchors, own};
  prose.paragraph();
  walk.node(reinterpret_cast<const xmlNode*>(doc.get()), 0);
  prose.paragraph();
  // A document whose monospaced text outweighs the rest is set in a
  // typewriter's font (a typescript, a screenplay): that text is its prose.
  std::size_t kept = 0;
  for (std::size_t i = first; i < prose.next_index(); ++i) kept += prose.block(i).text.size();
  if (walk.code_length > kept) {
    prose.drop_from(first);
    anchors = anchors_before;
    Walk typewritten{file, where, prose, anchors, own, false};
    typewritten.node(reinterpret_cast<const xmlNode*>(doc.get()), 0);
    prose.paragraph();
  }
  return head;
}

std::vector<NavEntry> nav_entries(std::string_view file, std::string_view where, std::string_view bytes) {
  const Doc doc = parsed(file, where, bytes);
  std::vector<NavEntry> out;
  const xmlNode* nav = toc_nav(reinterpret_cast<const xmlNode*>(doc.get()), 0);
  // A document without such a nav gives an empty list, not an error.
  if (!nav) return out;
  for (const xmlNode* c = nav->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && (lower(name_of(c)) == "ol" || lower(name_of(c)) == "ul")) nav_list(c, 1, out, 0);
  return out;
}

}  // namespace kestrave::books
