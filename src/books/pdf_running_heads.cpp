// Running heads and feet, found across the whole document: a line at the
// top or the foot of its page is one when it is a page number alone, when
// it carries at one end the page's own number (as printed: the page's
// place plus the offset most pages share), or when the same text stands
// at the same place on several pages. A heading (larger type) never is.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "books/pdf_pages.hpp"

namespace kestrave::books {

namespace {

// How many lines at the top and at the foot may be heads or feet.
constexpr int band_lines = 2;

bool is_roman(std::string_view t) {
  return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
    return std::string_view("ivxlcdm").find(c) != std::string_view::npos;
  });
}

std::string squeezed(std::string_view text) {
  std::string t;
  for (const char c : lowered(text))
    if (std::isalnum(static_cast<unsigned char>(c)) || (c == ' ' && !t.empty() && t.back() != ' ')) t += c;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// "7", "- 7 -", "Page 7", "7 of 40", "vii".
bool is_page_number(std::string_view text) {
  std::string t = squeezed(text);
  if (t.starts_with("page ")) t = t.substr(5);
  if (const std::size_t of = t.find(" of "); of != std::string::npos) t = t.substr(0, of);
  if (t.empty()) return !text.empty() && text.size() <= 3;
  return std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) ||
         is_roman(t);
}

// The number at the line's start or end ("12 CHAPTER 1. THE SEA",
// "The Sea 13"), if it has one.
std::optional<int> end_number(const PdfLine& line) {
  if (line.text.find(' ') == std::string::npos) return std::nullopt;
  for (const std::string_view t : {first_word(line.text), last_word(line.text)}) {
    if (t.empty() || t.size() > 5) continue;
    if (std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      return std::stoi(std::string(t));
  }
  return std::nullopt;
}

// A head's text without the page number it may carry at either end.
std::string head_key(std::string_view text) {
  std::string t = lowered(text);
  while (!t.empty() && !std::isalpha(static_cast<unsigned char>(t.front()))) t.erase(t.begin());
  while (!t.empty() && !std::isalpha(static_cast<unsigned char>(t.back()))) t.pop_back();
  return t;
}

struct Candidate {
  std::size_t page;
  std::size_t line;
  bool top;  // in the top band, else the foot's
};

}  // namespace

void drop_running_heads(std::vector<PdfPage>& pages, double body_size) {
  const auto is_heading = [&](const PdfLine& l) { return l.size >= 1.2 * body_size; };
  std::vector<Candidate> candidates;
  std::size_t with_text = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    const std::size_t n = pages[p].size();
    if (n == 0) continue;
    ++with_text;
    for (std::size_t i = 0; i < std::min<std::size_t>(band_lines, n); ++i) candidates.push_back({p, i, true});
    for (std::size_t i = n - std::min<std::size_t>(band_lines, n); i < n; ++i) candidates.push_back({p, i, false});
  }

  // The printed number's offset from the page's place, as most heads with
  // a number at one end show it.
  std::map<long, std::size_t> offsets;
  for (const Candidate& c : candidates)
    if (const auto number = end_number(pages[c.page][c.line])) ++offsets[*number - static_cast<long>(c.page) - 1];
  long offset = 0;
  std::size_t best = 0;
  for (const auto& [o, count] : offsets)
    if (count > best) best = count, offset = o;
  const bool numbered = best >= 3;

  // The same text at the same place on several pages.
  using Place = std::tuple<bool, std::string, long>;
  const auto place_of = [&](const Candidate& c) {
    const PdfLine& line = pages[c.page][c.line];
    return Place{c.top, head_key(line.text), std::lround(line.box.top / 3)};
  };
  std::map<Place, std::size_t> repeats;
  for (const Candidate& c : candidates) ++repeats[place_of(c)];

  const auto running = [&](const Candidate& c) {
    const PdfLine& line = pages[c.page][c.line];
    if (is_heading(line)) return false;
    if (is_page_number(line.text)) return true;
    if (const auto number = end_number(line); number && numbered && *number == offset + static_cast<long>(c.page) + 1)
      return true;
    const Place place = place_of(c);
    const std::size_t count = repeats[place];
    return !std::get<1>(place).empty() && count >= 2 && (count >= 3 || count * 3 >= with_text);
  };

  // A head is taken only from the page's edge inwards: a line below a
  // body line at the top is body too.
  std::vector<std::vector<bool>> drop(pages.size());
  for (std::size_t p = 0; p < pages.size(); ++p) drop[p].assign(pages[p].size(), false);
  for (const bool top : {true, false}) {
    for (std::size_t p = 0; p < pages.size(); ++p) {
      const std::size_t n = pages[p].size();
      for (std::size_t k = 0; k < std::min<std::size_t>(band_lines, n); ++k) {
        const std::size_t i = top ? k : n - 1 - k;
        if (drop[p][i] || !running({p, i, top})) break;
        drop[p][i] = true;
      }
    }
  }
  for (std::size_t p = 0; p < pages.size(); ++p) {
    std::size_t i = 0;
    std::erase_if(pages[p], [&](const PdfLine&) { return drop[p][i++]; });
  }
}

}  // namespace kestrave::books
