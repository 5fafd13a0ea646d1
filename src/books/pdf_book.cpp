// A PDF's text layer through poppler's C++ library. The words of each page
// are set into lines by their boxes; a line that stands at the top or the
// foot of its page and comes again on other pages (a running head or
// foot), or that holds only a page number, is left out. Lines become
// paragraphs where the space between them grows or a line is indented;
// larger type makes a heading; a word broken at a line end with a hyphen
// is joined again, and a paragraph that runs on to the next page goes on.
// The parts are the outline's entries found in the text, else the pages.
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-page.h>
#include <poppler/cpp/poppler-toc.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "books/prose.hpp"

namespace kestrave::books {

namespace {

struct Line {
  std::string text;
  double left = 0;
  double top = 0;
  double right = 0;
  double size = 0;  // the largest type on the line, in points
};

std::string utf8(const poppler::ustring& text) {
  const poppler::byte_array bytes = text.to_utf8();
  return std::string(bytes.begin(), bytes.end());
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void quiet(const std::string&, void*) {}

std::vector<Line> page_lines(const poppler::page& page, std::size_t& total, std::string_view file, int number) {
  std::vector<Line> lines;
  bool space_after = false;
  for (const poppler::text_box& box : page.text_list(poppler::page::text_list_include_font)) {
    const std::string word = utf8(box.text());
    if (word.empty()) continue;
    total += word.size() + 1;
    if (total > max_text_bytes) throw BookError(file, "page " + std::to_string(number), "more text than a book holds");
    const poppler::rectf r = box.bbox();
    const double size = box.has_font_info() ? box.get_font_size() : r.height();
    const bool same_line = !lines.empty() && std::abs(r.top() - lines.back().top) < 0.5 * std::max(1.0, r.height()) &&
                           r.left() >= lines.back().right - 1;
    if (same_line) {
      Line& line = lines.back();
      if (space_after || r.left() - line.right > 0.15 * size) line.text += ' ';
      line.text += word;
      line.right = r.right();
      line.size = std::max(line.size, size);
    } else {
      lines.push_back({word, r.left(), r.top(), r.right(), size});
    }
    space_after = box.has_space_after();
  }
  for (Line& line : lines) line.text = collapsed(line.text);
  std::erase_if(lines, [](const Line& l) { return l.text.empty(); });
  return lines;
}

bool is_roman(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
    return std::string_view("ivxlcdm").find(c) != std::string_view::npos;
  });
}

// "7", "- 7 -", "Page 7", "7 of 40", "vii".
bool is_page_number(const std::string& text) {
  std::string t;
  for (const char c : lower(text))
    if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ') t += c;
  t = collapsed(t);
  if (t.starts_with("page ")) t = t.substr(5);
  const std::size_t of = t.find(" of ");
  if (of != std::string::npos) t = t.substr(0, of);
  if (t.empty()) return !text.empty() && text.size() <= 3;
  return std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
         is_roman(t);
}

// A head's text without the page number it may carry at either end.
std::string head_key(const std::string& text) {
  std::string t = lower(text);
  const auto trim = [&t] {
    while (!t.empty() && !std::isalpha(static_cast<unsigned char>(t.front()))) t.erase(t.begin());
    while (!t.empty() && !std::isalpha(static_cast<unsigned char>(t.back()))) t.pop_back();
  };
  trim();
  return t;
}

bool ends_sentence(const std::string& text) {
  if (text.empty()) return true;
  const std::string_view ends[] = {".", "!", "?", ":", "\"", "'", "\xE2\x80\x9D", "\xE2\x80\x99", ")"};
  return std::any_of(std::begin(ends), std::end(ends), [&](std::string_view e) { return text.ends_with(e); });
}

bool is_lower_start(const std::string& text) {
  return !text.empty() && std::islower(static_cast<unsigned char>(text.front()));
}

// The line joined to the paragraph: a word broken by a hyphen at the line
// end is one word again.
void join(std::string& paragraph, const std::string& line) {
  const bool hyphen = paragraph.size() >= 2 && paragraph.back() == '-' &&
                      std::isalpha(static_cast<unsigned char>(paragraph[paragraph.size() - 2]));
  if (hyphen && is_lower_start(line)) {
    paragraph.pop_back();
    paragraph += line;
    return;
  }
  if (paragraph.ends_with("\xC2\xAD")) {  // a soft hyphen
    paragraph.resize(paragraph.size() - 2);
    paragraph += line;
    return;
  }
  if (!paragraph.empty()) paragraph += ' ';
  paragraph += line;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct OutlineEntry {
  std::string title;
  int level;
};

void outline(const poppler::toc_item* item, int level, std::vector<OutlineEntry>& out) {
  if (level > max_nesting || out.size() > 10000) return;
  for (const poppler::toc_item* child : item->children()) {
    out.push_back({collapsed(utf8(child->title())), level});
    outline(child, level + 1, out);
  }
}

// The outline's entries placed at the blocks that begin with their titles,
// headings first; nothing when any entry is not found.
std::vector<Part> outline_parts(const Book& book, const std::vector<OutlineEntry>& entries) {
  std::vector<Part> parts;
  std::size_t from = 0;
  for (const OutlineEntry& entry : entries) {
    const std::string title = lower(entry.title);
    if (title.empty()) return {};
    std::size_t found = book.blocks.size();
    for (const bool headings_only : {true, false}) {
      for (std::size_t i = from; i < book.blocks.size() && found == book.blocks.size(); ++i) {
        if (headings_only && book.blocks[i].kind != BlockKind::heading) continue;
        if (lower(book.blocks[i].text).starts_with(title)) found = i;
      }
      if (found < book.blocks.size()) break;
    }
    if (found == book.blocks.size()) return {};
    parts.push_back({entry.title, entry.level, found, 0});
    from = found;
  }
  return parts;
}

}  // namespace

Book read_pdf(std::string_view file, std::string_view bytes) {
  poppler::set_debug_error_function(quiet, nullptr);
  std::unique_ptr<poppler::document> doc(
      poppler::document::load_from_raw_data(bytes.data(), static_cast<int>(bytes.size())));
  if (!doc) throw BookError(file, "", "not a PDF poppler can read");
  if (doc->is_locked()) throw BookError(file, "", "locked with a password");
  const int pages = doc->pages();
  if (pages > max_pages) throw BookError(file, "", "more than " + std::to_string(max_pages) + " pages");

  std::vector<std::vector<Line>> page_text;
  std::size_t total = 0;
  std::vector<double> sizes;
  for (int p = 0; p < pages; ++p) {
    std::unique_ptr<poppler::page> page(doc->create_page(p));
    page_text.push_back(page ? page_lines(*page, total, file, p + 1) : std::vector<Line>{});
    for (const Line& line : page_text.back()) sizes.push_back(line.size);
  }
  if (sizes.empty()) throw BookError(file, "", "has no text layer (scanned pages?); only a PDF with text can be read");
  const double body_size = median(sizes);
  const auto is_heading = [&](const Line& l) { return l.size >= 1.2 * body_size; };

  // Running heads and feet: the first and last lines of the pages, counted.
  std::map<std::string, int> tops;
  std::map<std::string, int> feet;
  int with_text = 0;
  for (const auto& lines : page_text) {
    if (lines.empty()) continue;
    ++with_text;
    ++tops[head_key(lines.front().text)];
    ++feet[head_key(lines.back().text)];
  }
  const auto running = [&](const std::map<std::string, int>& counts, const Line& line) {
    if (is_heading(line)) return false;
    if (is_page_number(line.text)) return true;
    const auto found = counts.find(head_key(line.text));
    return found != counts.end() && !found->first.empty() && found->second >= 2 && found->second * 3 >= with_text;
  };
  for (auto& lines : page_text) {
    for (int k = 0; k < 2 && !lines.empty() && running(tops, lines.front()); ++k) lines.erase(lines.begin());
    for (int k = 0; k < 2 && !lines.empty() && running(feet, lines.back()); ++k) lines.pop_back();
  }

  Book book;
  book.format = Format::pdf;
  book.pages = pages;
  ProseBuilder prose(file, book);
  bool open_paragraph = false;  // the last page's last paragraph may go on
  for (int p = 0; p < pages; ++p) {
    const std::vector<Line>& lines = page_text[static_cast<std::size_t>(p)];
    if (lines.empty()) continue;
    prose.page(p + 1);
    std::vector<double> gaps;
    double margin = lines.front().left;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      margin = std::min(margin, lines[i].left);
      if (i > 0 && lines[i].top > lines[i - 1].top) gaps.push_back(lines[i].top - lines[i - 1].top);
    }
    const double step = median(gaps);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Line& line = lines[i];
      const bool heading = is_heading(line);
      const bool indented = line.left > margin + 0.8 * line.size;
      bool starts = true;
      if (i == 0) {
        starts = heading || indented || !open_paragraph || ends_sentence(prose.pending());
      } else {
        const Line& before = lines[i - 1];
        const bool wide_gap = step > 0 && line.top - before.top > 1.6 * step;
        const bool same_kind = heading == is_heading(before);
        const bool before_indented = before.left > margin + 0.8 * before.size;
        starts = wide_gap || !same_kind || (indented && !before_indented && !heading);
      }
      if (starts) {
        if (heading) prose.heading(1);
        else prose.paragraph();
      }
      join(prose.pending(), line.text);
      open_paragraph = !heading;
    }
  }
  prose.flush();

  std::vector<OutlineEntry> entries;
  if (std::unique_ptr<poppler::toc> toc(doc->create_toc()); toc && toc->root()) outline(toc->root(), 1, entries);
  if (!entries.empty()) book.parts = outline_parts(book, entries);
  if (book.parts.empty()) {
    int last = 0;
    for (std::size_t i = 0; i < book.blocks.size(); ++i)
      if (book.blocks[i].page != last) {
        last = book.blocks[i].page;
        book.parts.push_back({"page " + std::to_string(last), 1, i, 0});
      }
  }
  close_parts(book);
  return book;
}

}  // namespace kestrave::books
