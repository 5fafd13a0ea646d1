#include "books/pdf_outline.hpp"

#include <poppler.h>

#include <algorithm>
#include <cctype>

#include "books/prose.hpp"

namespace kestrave::books {

namespace {

constexpr std::size_t most_entries = 10000;

// The page an entry's action leads to, a named destination looked up.
int page_of(PopplerDocument* doc, const PopplerAction* action) {
  if (!action || action->type != POPPLER_ACTION_GOTO_DEST || !action->goto_dest.dest) return 0;
  const PopplerDest* dest = action->goto_dest.dest;
  if (dest->type != POPPLER_DEST_NAMED) return std::max(0, dest->page_num);
  if (!dest->named_dest) return 0;
  PopplerDest* named = poppler_document_find_dest(doc, dest->named_dest);
  if (!named) return 0;
  const int page = std::max(0, named->page_num);
  poppler_dest_free(named);
  return page;
}

// The entries at one level of the outline, each followed by its own.
void gather(PopplerDocument* doc, PopplerIndexIter* entry, int level, std::vector<OutlineEntry>& out) {
  if (level > max_nesting) return;
  do {
    if (out.size() >= most_entries) return;
    PopplerAction* action = poppler_index_iter_get_action(entry);
    out.push_back({collapsed(action && action->any.title ? action->any.title : ""), level, page_of(doc, action)});
    poppler_action_free(action);
    if (PopplerIndexIter* child = poppler_index_iter_get_child(entry)) {
      gather(doc, child, level + 1, out);
      poppler_index_iter_free(child);
    }
  } while (poppler_index_iter_next(entry));
}

// A title as it is compared: letters and digits in lower case, one blank
// between words (punctuation, quotes and dashes dropped).
std::string comparable(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || u >= 0x80) out += static_cast<char>(std::tolower(u));
    else if (!out.empty() && out.back() != ' ') out += ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The heading's text without the number or label it is set with
// ("Chapter 3 The Sea", "1.2 The Sea", "IV. The Sea").
std::string without_label(std::string text) {
  for (const std::string_view label : {"chapter ", "part ", "section ", "book "})
    if (text.starts_with(label)) text.erase(0, label.size());
  const std::size_t blank = text.find(' ');
  if (blank == std::string::npos) return text;
  const std::string first = text.substr(0, blank);
  const bool number = first.find_first_not_of("0123456789") == std::string::npos ||
                      first.find_first_not_of("ivxlcdm") == std::string::npos;
  return number ? text.substr(blank + 1) : text;
}

bool begins_with_title(const Block& block, const std::string& title) {
  const std::string text = comparable(block.text);
  const auto begins = [&](const std::string& t) {
    return t.starts_with(title) && (t.size() == title.size() || t[title.size()] == ' ');
  };
  return begins(text) || (block.kind == BlockKind::heading && begins(without_label(text)));
}

}  // namespace

std::vector<OutlineEntry> outline_of(_PopplerDocument* doc) {
  std::vector<OutlineEntry> entries;
  if (PopplerIndexIter* top = poppler_index_iter_new(doc)) {
    gather(doc, top, 1, entries);
    poppler_index_iter_free(top);
  }
  return entries;
}

std::vector<Part> outline_parts(const Book& book, const std::vector<OutlineEntry>& entries) {
  std::vector<Part> parts;
  std::size_t from = 0;
  for (const OutlineEntry& entry : entries) {
    const std::string title = comparable(entry.title);
    if (title.empty()) continue;
    // From the entry's own page first (a title may stand earlier too, as
    // a heading of its own or in a printed table of contents), then from
    // where the entry before it was found.
    std::size_t on_page = from;
    while (entry.page > 0 && on_page < book.blocks.size() && book.blocks[on_page].page < entry.page) ++on_page;
    std::size_t found = book.blocks.size();
    for (const std::size_t start : {on_page, from}) {
      for (const bool headings_only : {true, false}) {
        for (std::size_t i = start; i < book.blocks.size() && found == book.blocks.size(); ++i) {
          if (headings_only && book.blocks[i].kind != BlockKind::heading) continue;
          if (begins_with_title(book.blocks[i], title)) found = i;
        }
        if (found < book.blocks.size()) break;
      }
      if (found < book.blocks.size()) break;
    }
    if (found == book.blocks.size()) continue;
    // A label set as a heading of its own just before ("Chapter 3" above
    // the title) belongs to the part.
    std::size_t first = found;
    while (first > from && book.blocks[first - 1].kind == BlockKind::heading &&
           book.blocks[first - 1].text.size() <= 20)
      --first;
    parts.push_back({entry.title, entry.level, first, 0});
    from = found + 1;
  }
  return parts;
}

}  // namespace kestrave::books
