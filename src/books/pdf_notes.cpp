// Footnotes and their marks. A note stands at the foot of its page in
// smaller type and begins with its mark; the mark in the body is smaller
// type raised above the line. Both are left out, as the other formats'
// readers leave their notes out.
#include <algorithm>
#include <string_view>

#include "books/pdf_pages.hpp"

namespace kestrave::books {

// "1", "12", "*", "†", "‡", "§", "¶", "a" (some books mark notes with
// letters), "1," of "1,2", with a closing "." or ")" allowed.
bool is_note_mark(std::string_view t) {
  while (!t.empty() && (t.back() == '.' || t.back() == ')' || t.back() == ',')) t.remove_suffix(1);
  if (t.empty() || t.size() > 6) return false;
  if (std::all_of(t.begin(), t.end(), [](char c) { return (c >= '0' && c <= '9') || c == ','; })) return true;
  if (t.size() == 1 && ((t[0] >= 'a' && t[0] <= 'z') || t[0] == '*')) return true;
  for (const std::string_view symbol : {"\xE2\x80\xA0", "\xE2\x80\xA1", "\xC2\xA7", "\xC2\xB6", "\xE2\x80\x96", "*"}) {
    std::string_view rest = t;
    while (rest.starts_with(symbol)) rest.remove_prefix(symbol.size());
    if (rest.empty()) return true;
  }
  return false;
}

void drop_footnotes(PdfPage& page, double body_size, bool& note_runs_on) {
  // The lines in smaller type at the page's foot; the notes are those from
  // the first that begins with a mark down, and those above it too when
  // the page before ended inside a note (a long note goes on at the next
  // page's foot, with no mark of its own).
  std::size_t small = page.size();
  while (small > 0 && page[small - 1].body < 0.9 * body_size && page[small - 1].size < 1.2 * body_size) --small;
  std::size_t notes = page.size();
  for (std::size_t i = small; i < page.size() && notes == page.size(); ++i)
    if (is_note_mark(first_word(page[i].text))) notes = i;
  if (note_runs_on && small < page.size()) notes = small;
  note_runs_on = false;
  if (notes == page.size()) return;
  const std::string_view last = page.back().text;
  note_runs_on = !(last.ends_with(".") || last.ends_with("!") || last.ends_with("?") || last.ends_with(")") ||
                   last.ends_with("\xE2\x80\x9D"));
  page.erase(page.begin() + static_cast<std::ptrdiff_t>(notes), page.end());
}

void drop_note_marks(std::vector<WordLine>& page) {
  for (WordLine& line : page) {
    if (line.words.size() < 2) continue;
    // The baseline's depth: the lowest bottom of the words in the line's
    // own size.
    double bottom = line.box.top;
    for (const PdfWord& w : line.words)
      if (w.size >= 0.95 * line.body) bottom = std::max(bottom, w.box.bottom);
    // A note's own mark begins its line and stays, to tell the note.
    const auto raised_mark = [&](const PdfWord& w) {
      return &w != &line.words.front() && w.size < 0.85 * line.body && w.box.bottom < bottom - 0.15 * line.body &&
             is_note_mark(w.text);
    };
    const std::size_t before = line.words.size();
    std::erase_if(line.words, raised_mark);
    if (line.words.size() != before) line.measure();
  }
}

}  // namespace kestrave::books
