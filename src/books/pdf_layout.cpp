// The words of a PDF page, as poppler's text layer gives them in reading
// order, set into lines: a word joins the line before it when it stands
// beside it on the same baseline (a raised note mark too).
#include <poppler/cpp/poppler-page.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "books/book.hpp"
#include "books/pdf_pages.hpp"

namespace kestrave::books {

namespace {

std::string utf8(const poppler::ustring& text) {
  const poppler::byte_array bytes = text.to_utf8();
  return std::string(bytes.begin(), bytes.end());
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Blanks inside a box (poppler keeps none, a damaged file might) as one.
std::string trimmed(std::string text) {
  std::string out;
  for (const char c : text) {
    if (!is_blank(c)) out += c;
    else if (!out.empty() && out.back() != ' ') out += ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

bool is_monospaced(std::string_view font_name) {
  std::string name = lowered(font_name);
  if (const std::size_t plus = name.find('+'); plus != std::string::npos) name.erase(0, plus + 1);
  for (const std::string_view mark : {"mono", "courier", "typewriter", "consol", "code"})
    if (name.find(mark) != std::string::npos) return true;
  // TeX's own typewriter faces: cmtt10, sftt1000, ectt1000, lmtt10.
  return name.size() > 4 && name.substr(2, 2) == "tt" && std::isdigit(static_cast<unsigned char>(name[4]));
}

std::string PdfLine::text() const {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0 && (words[i - 1].space_after || words[i].left - words[i - 1].right > 0.15 * words[i].size))
      out += ' ';
    out += words[i].text;
  }
  return out;
}

void PdfLine::measure() {
  if (words.empty()) return;
  left = words.front().left;
  right = words.front().right;
  top = words.front().top;
  bottom = words.front().bottom;
  size = 0;
  std::map<double, std::size_t> letters;  // size -> letters set in it
  for (const PdfWord& w : words) {
    left = std::min(left, w.left);
    right = std::max(right, w.right);
    top = std::min(top, w.top);
    bottom = std::max(bottom, w.bottom);
    size = std::max(size, w.size);
    letters[std::round(w.size * 4) / 4] += w.text.size();
  }
  body = std::max_element(letters.begin(), letters.end(), [](const auto& a, const auto& b) {
           return a.second < b.second;
         })->first;
}

PdfPage page_lines(const poppler::page& page, std::size_t& total, std::string_view file, int number) {
  PdfPage lines;
  for (const poppler::text_box& box : page.text_list(poppler::page::text_list_include_font)) {
    std::string word = trimmed(utf8(box.text()));
    if (word.empty()) continue;
    total += word.size() + 1;
    if (total > max_text_bytes) throw BookError(file, "page " + std::to_string(number), "more text than a book holds");
    const poppler::rectf r = box.bbox();
    PdfWord w;
    w.text = std::move(word);
    w.left = r.left();
    w.top = r.top();
    w.right = r.right();
    w.bottom = r.bottom();
    w.size = box.has_font_info() ? box.get_font_size() : r.height();
    w.mono = box.has_font_info() && is_monospaced(box.get_font_name());
    w.space_after = box.has_space_after();
    const bool same_line = !lines.empty() && !lines.back().words.empty() &&
                           std::abs(r.top() - lines.back().words.back().top) < 0.5 * std::max(1.0, r.height()) &&
                           r.left() >= lines.back().words.back().right - 1;
    if (!same_line) lines.emplace_back();
    lines.back().words.push_back(std::move(w));
  }
  for (PdfLine& line : lines) line.measure();
  return lines;
}

}  // namespace kestrave::books
