// An EPUB (2 or 3) through libzip and libxml2: the container names the
// package document, whose spine gives the documents in reading order; the
// chapters come from the EPUB 3 navigation document or, failing that, the
// EPUB 2 NCX, each placed where its target stands in the spine's prose.
// What a member unpacks to is bounded, whatever its header claims.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "books/html_prose.hpp"
#include "books/title_page.hpp"

namespace kestrave::books {

namespace {

// zip_discard closes the archive without writing anything back, which suits one opened for reading
// only.
struct ZipClose {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileClose {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

// Keeps the opened archive and a running total of unpacked bytes. Every read goes through member,
// so both size limits hold for the book as a whole.
class Archive {
 public:
  Archive(std::string_view file, std::string_view bytes) : file_(file) {
    zip_error_t error;
    zip_error_init(&error);
    // The zero tells libzip not to free the buffer. It reads from the caller's bytes, which must
    // therefore outlive this object.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) throw BookError(file_, "", "libzip could not take it");
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!archive) {
      // The source belongs to the archive only after a successful open; after a failure it is
      // still ours to free.
      zip_source_free(source);
      throw BookError(file_, "", std::string("not a ZIP archive libzip can read (") + zip_error_strerror(&error) + ")");
    }
    zip_.reset(archive);
    zip_error_fini(&error);
  }

  bool has(const std::string& name) { return zip_name_locate(zip_.get(), name.c_str(), 0) >= 0; }

  // Unpacks a whole member into memory, and throws if it is missing, damaged or too large. A
  // member read twice counts twice toward the total.
  std::string member(const std::string& name) {
    zip_int64_t index = zip_name_locate(zip_.get(), name.c_str(), 0);
    // The exact name is tried first, and only then one that differs in upper and lower case.
    if (index < 0) index = zip_name_locate(zip_.get(), name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) throw BookError(file_, name, "missing from the archive");
    std::unique_ptr<zip_file_t, ZipFileClose> in(zip_fopen_index(zip_.get(), static_cast<zip_uint64_t>(index), 0));
    if (!in) throw BookError(file_, name, std::string("cannot be unpacked (") + zip_strerror(zip_.get()) + ")");
    std::string out;
    char buffer[65536];
    for (;;) {
      const zip_int64_t got = zip_fread(in.get(), buffer, sizeof buffer);
      if (got < 0) throw BookError(file_, name, "cannot be unpacked (damaged)");
      if (got == 0) break;
      out.append(buffer, static_cast<std::size_t>(got));
      unpacked_ += static_cast<std::size_t>(got);
      // Checked after each piece of at most 64 KB, so the limits act on bytes really unpacked and
      // are overshot by no more than one buffer.
      if (out.size() > max_member_bytes)
        throw BookError(file_, name, "unpacks to more than " + std::to_string(max_member_bytes >> 20) + " MB");
      if (unpacked_ > max_unpacked_bytes)
        throw BookError(file_, "", "unpacks to more than " + std::to_string(max_unpacked_bytes >> 20) + " MB");
    }
    return out;
  }

 private:
  std::string file_;
  std::unique_ptr<zip_t, ZipClose> zip_;
  std::size_t unpacked_ = 0;
};

// The package's XML documents (container, package document, NCX): read
// without the network and with no entity of their own, so that no
// declaration can make them grow.
Doc xml_doc(std::string_view file, const std::string& name, const std::string& bytes) {
  // The cast to int cannot overflow, since a member holds at most 16 MB. The options silence
  // libxml2's own messages, so a null result is what reports a failure.
  Doc doc(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                        XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc) throw BookError(file, name, "not well-formed XML");
  if (doc->intSubset && doc->intSubset->entities)
    throw BookError(file, name, "declares entities of its own; not taken");
  return doc;
}

// libxml2 keeps a namespace prefix apart from the name, so "opf:spine" with its prefix declared
// matches "spine".
std::string_view local_name(const xmlNode* n) { return reinterpret_cast<const char*>(n->name); }

// A missing attribute and an empty one both give an empty string.
std::string attribute(const xmlNode* n, const char* name) {
  for (const xmlAttr* a = n->properties; a; a = a->next) {
    if (std::string_view(reinterpret_cast<const char*>(a->name)) != name) continue;
    std::string value;
    for (const xmlNode* c = a->children; c; c = c->next)
      if (c->type == XML_TEXT_NODE && c->content) value += reinterpret_cast<const char*>(c->content);
    return value;
  }
  return {};
}

// Looks at direct children only, in document order. A null parent gives an empty list, which lets
// callers chain lookups without testing each step.
std::vector<const xmlNode*> elements(const xmlNode* parent, std::string_view name) {
  std::vector<const xmlNode*> out;
  for (const xmlNode* c = parent ? parent->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE && local_name(c) == name) out.push_back(c);
  return out;
}

const xmlNode* first_element(const xmlNode* parent, std::string_view name) {
  const auto found = elements(parent, name);
  return found.empty() ? nullptr : found.front();
}

// The first element of that name anywhere below, depth-bounded.
const xmlNode* find_element(const xmlNode* n, std::string_view name, int depth = 0) {
  // The depth limit bounds the recursion, so deeply nested input cannot exhaust the stack.
  if (!n || depth > max_nesting) return nullptr;
  for (const xmlNode* c = n->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    if (local_name(c) == name) return c;
    if (const xmlNode* found = find_element(c, name, depth + 1)) return found;
  }
  return nullptr;
}

// Joins the text of the element and its descendants in document order, leaving blanks as they are;
// text below the depth limit is left out.
std::string text_of_element(const xmlNode* n, int depth = 0) {
  std::string out;
  if (!n || depth > max_nesting) return out;
  for (const xmlNode* c = n->children; c; c = c->next) {
    if (c->type == XML_TEXT_NODE && c->content) out += reinterpret_cast<const char*>(c->content);
    else if (c->type == XML_ELEMENT_NODE) out += text_of_element(c, depth + 1);
  }
  return out;
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Turns "%20" into 2 * 16 + 0 = 32, a blank. A percent sign without two hex digits after it is
// kept as it stands.
std::string percent_decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// A member's name from an address relative to the folder of base (a
// member's name): "../text/ch1.xhtml" from "OEBPS/nav/toc.xhtml" is
// "OEBPS/text/ch1.xhtml". The fragment is cut off into fragment.
std::string resolved(const std::string& base, std::string_view href, std::string* fragment = nullptr) {
  const std::size_t hash = href.find('#');
  if (fragment) *fragment = hash == std::string_view::npos ? "" : percent_decoded(href.substr(hash + 1));
  // Decoding comes after the split at "#", so an encoded "%23" stays part of the path and does not
  // start a fragment.
  const std::string path = percent_decoded(href.substr(0, hash));
  std::vector<std::string> parts;
  const std::size_t slash = base.rfind('/');
  std::string joined = (slash == std::string::npos ? "" : base.substr(0, slash + 1)) + path;
  // An address that is only a fragment, such as "#ch2", points into the base document itself.
  if (path.empty()) joined = base;
  std::size_t at = 0;
  while (at <= joined.size()) {
    std::size_t end = joined.find('/', at);
    if (end == std::string::npos) end = joined.size();
    const std::string piece = joined.substr(at, end - at);
    // Each ".." removes the folder before it: OEBPS, nav, .., text leaves OEBPS, text. At the top
    // of the archive there is nothing to remove and it is ignored.
    if (piece == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!piece.empty() && piece != ".") {
      parts.push_back(piece);
    }
    at = end + 1;
  }
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

// The href is already resolved against the package document's folder, so it can be compared with
// spine and contents targets directly.
struct ManifestItem {
  std::string href;  // the member's name
  std::string media_type;
  std::string properties;
};

// A contents entry before it is placed: it names a member and perhaps an anchor, which read_epub
// later turns into a block index.
struct TocEntry {
  std::string title;
  int level = 1;
  std::string member;
  std::string fragment;
};

// Appends each point before its children, so the list keeps the reading order that close_parts
// depends on for nested levels.
void ncx_points(const xmlNode* parent, int level, const std::string& ncx_name, std::vector<TocEntry>& out) {
  if (level > max_nesting) return;
  for (const xmlNode* point : elements(parent, "navPoint")) {
    TocEntry entry;
    entry.title = collapsed(text_of_element(first_element(first_element(point, "navLabel"), "text")));
    entry.level = level;
    if (const xmlNode* content = first_element(point, "content"))
      entry.member = resolved(ncx_name, attribute(content, "src"), &entry.fragment);
    // A point with no content element gets no entry of its own, but its children are still visited
    // one level deeper.
    if (!entry.member.empty()) out.push_back(std::move(entry));
    ncx_points(point, level + 1, ncx_name, out);
  }
}

// The book's title in the package's metadata (dc:title), blanks collapsed.
std::string package_title(const xmlNode* package) {
  const xmlNode* title = first_element(first_element(package, "metadata"), "title");
  return title ? collapsed(text_of_element(title)) : "";
}

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A paragraph of more words than this begins the prose; what stands before
// it is the front matter (the title page, the author, the first heading).
constexpr std::size_t front_matter_words = 15;

// A title page and the first chapter's document often both open with the
// book's title: in the front matter a block that is the title alone is
// kept the first time only. The parts after a dropped block move up.
void drop_repeated_title(Book& book, const std::string& title) {
  if (title.empty()) return;
  const std::string wanted = lowered(title);
  bool seen = false;
  for (std::size_t i = 0; i < book.blocks.size();) {
    const Block& block = book.blocks[i];
    if (block.kind == BlockKind::paragraph &&
        static_cast<std::size_t>(std::count(block.text.begin(), block.text.end(), ' ')) >= front_matter_words)
      return;
    if (lowered(block.text) != wanted) {
      ++i;
      continue;
    }
    if (!seen) {
      seen = true;
      ++i;
      continue;
    }
    book.blocks.erase(book.blocks.begin() + static_cast<std::ptrdiff_t>(i));
    for (Part& part : book.parts) {
      if (part.first > i) --part.first;
      if (part.end > i) --part.end;
    }
  }
}

// The members META-INF/encryption.xml names as encrypted: each
// CipherReference's address, from the archive's root.
std::vector<std::string> encrypted_members(const xmlNode* n, int depth = 0) {
  std::vector<std::string> out;
  if (!n || depth > max_nesting) return out;
  for (const xmlNode* c = n->children; c; c = c->next) {
    if (c->type != XML_ELEMENT_NODE) continue;
    if (local_name(c) == "CipherReference") out.push_back(resolved("", attribute(c, "URI")));
    for (std::string& name : encrypted_members(c, depth + 1)) out.push_back(std::move(name));
  }
  return out;
}

bool same_member(const std::string& a, const std::string& b) { return lowered(a) == lowered(b); }

// The lines a title page may hold: the package's titles, and the names of
// its creators, contributors and publisher, and its rights.
TitleLines metadata_lines(const xmlNode* metadata) {
  TitleLines lines;
  for (const xmlNode* n : elements(metadata, "title"))
    if (std::string text = collapsed(text_of_element(n)); !text.empty()) lines.titles.push_back(std::move(text));
  for (const char* role : {"creator", "contributor", "publisher", "rights"})
    for (const xmlNode* n : elements(metadata, role))
      if (std::string text = collapsed(text_of_element(n)); !text.empty()) lines.names.push_back(std::move(text));
  return lines;
}

// The book's style sheets, and whether it was made by LibreOffice's EPUB
// export (libepubgen, as the package's generator says), which writes a
// picture's caption and a box of text in a text frame of their own.
DocumentStyle book_style(Archive& zip, const xmlNode* metadata, const std::map<std::string, ManifestItem>& items) {
  DocumentStyle style;
  for (const xmlNode* meta : elements(metadata, "meta"))
    if (attribute(meta, "name") == "generator" && attribute(meta, "content").find("libepubgen") != std::string::npos)
      style.text_frames = true;
  for (const auto& [id, m] : items)
    if (m.media_type == "text/css" && zip.has(m.href)) add_style_sheet(zip.member(m.href), style.classes);
  return style;
}

// The blocks before end (a title page) taken out, and the places that
// pointed into them or past them moved with the blocks.
void leave_out_first_blocks(Book& book, std::size_t end, std::map<std::string, std::size_t>& member_start,
                            std::map<std::string, Anchors>& member_anchors) {
  book.blocks.erase(book.blocks.begin(), book.blocks.begin() + static_cast<std::ptrdiff_t>(end));
  const auto moved = [end](std::size_t& index) { index = index < end ? 0 : index - end; };
  for (auto& [name, start] : member_start) moved(start);
  for (auto& [name, anchors] : member_anchors)
    for (auto& [id, index] : anchors) moved(index);
}

}  // namespace

Book read_epub(std::string_view file, std::string_view bytes) {
  Archive zip(file, bytes);
  if (!zip.has("META-INF/container.xml"))
    throw BookError(file, "", "a ZIP archive with no META-INF/container.xml, so no EPUB");
  const std::string container_name = "META-INF/container.xml";
  const Doc container = xml_doc(file, container_name, zip.member(container_name));
  const xmlNode* rootfile = find_element(reinterpret_cast<const xmlNode*>(container.get()), "rootfile");
  const std::string opf_name = rootfile ? resolved("", attribute(rootfile, "full-path")) : "";
  if (opf_name.empty()) throw BookError(file, container_name, "names no package document (rootfile)");

  // A book with DRM lists its encrypted chapters here (a font alone may be
  // obfuscated in a book without DRM: that is no matter for its prose).
  std::vector<std::string> encrypted;
  const std::string encryption_name = "META-INF/encryption.xml";
  if (zip.has(encryption_name)) {
    const Doc encryption = xml_doc(file, encryption_name, zip.member(encryption_name));
    encrypted = encrypted_members(reinterpret_cast<const xmlNode*>(encryption.get()));
  }
  const auto readable = [&](const std::string& member) {
    if (std::any_of(encrypted.begin(), encrypted.end(), [&](const std::string& e) { return same_member(e, member); }))
      throw BookError(file, "", "its chapters are encrypted (DRM); only a book without DRM can be read");
    return zip.member(member);
  };

  const Doc opf = xml_doc(file, opf_name, zip.member(opf_name));
  const xmlNode* package = xmlDocGetRootElement(opf.get());
  const xmlNode* manifest = first_element(package, "manifest");
  const xmlNode* spine = first_element(package, "spine");
  if (!manifest || !spine) throw BookError(file, opf_name, "has no manifest or no spine");
  std::map<std::string, ManifestItem> items;
  for (const xmlNode* item : elements(manifest, "item"))
    items[attribute(item, "id")] = {resolved(opf_name, attribute(item, "href")), attribute(item, "media-type"),
                                    attribute(item, "properties")};

  Book book;
  book.format = Format::epub;
  const xmlNode* metadata = first_element(package, "metadata");
  const TitleLines title_lines = metadata_lines(metadata);
  if (!title_lines.titles.empty()) book.title = title_lines.titles.front();
  const DocumentStyle style = book_style(zip, metadata, items);
  ProseBuilder prose(file, book);
  std::map<std::string, std::size_t> member_start;
  std::map<std::string, Anchors> member_anchors;
  std::size_t first_end = 0;  // one past the blocks of the first document that has any
  const auto itemrefs = elements(spine, "itemref");
  if (itemrefs.size() > max_documents)
    throw BookError(file, opf_name, "a spine of more than " + std::to_string(max_documents) + " documents");
  for (const xmlNode* ref : itemrefs) {
    const auto item = items.find(attribute(ref, "idref"));
    if (item == items.end()) continue;
    const ManifestItem& m = item->second;
    if (m.media_type != "application/xhtml+xml" && m.media_type != "text/html") continue;
    if (member_start.count(m.href)) continue;
    member_start[m.href] = prose.next_index();
    add_html_prose(file, m.href, readable(m.href), prose, member_anchors[m.href], style);
    if (first_end == 0) first_end = prose.next_index();
  }
  prose.flush();
  if (first_end == 0) first_end = book.blocks.size();
  const std::size_t title_page = title_page_blocks(book, 0, first_end, title_lines, false);
  if (title_page == first_end && first_end < book.blocks.size())
    leave_out_first_blocks(book, first_end, member_start, member_anchors);

  // The table of contents: the navigation document's, or the NCX's.
  std::vector<TocEntry> toc;
  for (const auto& [id, m] : items) {
    if (m.properties.find("nav") == std::string::npos) continue;
    for (const NavEntry& e : nav_entries(file, m.href, readable(m.href))) {
      TocEntry entry{e.title, e.level, "", ""};
      entry.member = resolved(m.href, e.target, &entry.fragment);
      toc.push_back(std::move(entry));
    }
    break;
  }
  if (toc.empty()) {
    const auto ncx = items.find(attribute(spine, "toc"));
    if (ncx != items.end()) {
      const Doc doc = xml_doc(file, ncx->second.href, readable(ncx->second.href));
      ncx_points(first_element(xmlDocGetRootElement(doc.get()), "navMap"), 1, ncx->second.href, toc);
    }
  }
  for (const TocEntry& entry : toc) {
    const auto start = member_start.find(entry.member);
    if (start == member_start.end()) continue;  // a target outside the spine
    std::size_t first = start->second;
    if (!entry.fragment.empty()) {
      const Anchors& anchors = member_anchors[entry.member];
      const auto anchor = anchors.find(entry.fragment);
      if (anchor != anchors.end()) first = anchor->second;
    }
    book.parts.push_back({entry.title.empty() ? "(untitled)" : entry.title, entry.level, first, 0});
  }
  if (book.parts.empty()) parts_from_headings(book);
  else close_parts(book);
  drop_repeated_title(book, package_title(package));
  // An entry whose document has no prose (a cover, the title page) is no part.
  std::erase_if(book.parts, [](const Part& part) { return part.first == part.end; });
  if (book.parts.empty()) parts_from_headings(book);
  return book;
}

}  // namespace kestrave::books
