// The words of a PDF page as poppler's text layer gives them: its text in
// reading order, a line to each line end, a box for each character and
// the runs of one font and size. A word ends at a blank, a line end or a
// change of type (a note mark set close after its word).
#include <poppler.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "books/book.hpp"
#include "books/pdf_pages.hpp"

namespace kestrave::books {

namespace {

// The bytes a UTF-8 sequence takes, from its first byte (a stray byte
// taken alone).
std::size_t sequence_length(unsigned char first) {
  if (first >= 0xF0 && first < 0xF8) return 4;
  if (first >= 0xE0) return 3;
  if (first >= 0xC0) return 2;
  return 1;
}

// PageText's attribute list is copied into these so the walk over the page can step through them
// by index. The end is inclusive and counts characters, not bytes.
struct Run {
  int end;  // the last character's index
  double size;
  bool mono;
};

// Frees poppler's and GLib's allocations when the page is done.
struct PageText {
  // The destructor also runs when page_word_lines throws or returns early, so each pointer starts
  // null and is freed whatever was reached.
  char* text = nullptr;
  PopplerRectangle* boxes = nullptr;
  guint box_count = 0;
  GList* attributes = nullptr;
  ~PageText() {
    g_free(text);
    g_free(boxes);
    poppler_page_free_text_attributes(attributes);
  }
};

}  // namespace

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// With no blank, find gives npos and substr keeps the whole text. The view points into the
// caller's text and must not outlive it.
std::string_view first_word(std::string_view text) { return text.substr(0, text.find(' ')); }

std::string_view last_word(std::string_view text) {
  const std::size_t blank = text.rfind(' ');
  return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

// Taken by value because nth_element reorders it. For 30, 10, 14, 12 the index is (4 - 1) / 2 = 1,
// which gives 12; an empty list gives 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

bool is_monospaced(std::string_view font_name) {
  std::string name = lowered(font_name);
  // An embedded subset's name carries a tag before a plus sign. It must go first, or the test for
  // "tt" at a fixed place below would look inside the tag.
  if (const std::size_t plus = name.find('+'); plus != std::string::npos) name.erase(0, plus + 1);
  for (const std::string_view mark : {"mono", "courier", "typewriter", "consol", "code"})
    if (name.find(mark) != std::string::npos) return true;
  // TeX's own typewriter faces: cmtt10, sftt1000, ectt1000, lmtt10.
  return name.size() > 4 && name.substr(2, 2) == "tt" && std::isdigit(static_cast<unsigned char>(name[4]));
}

// Must be called again whenever the words change, as nothing else keeps the box and sizes in step.
// A line with no words keeps its old values.
void WordLine::measure() {
  if (words.empty()) return;
  box = words.front().box;
  size = 0;
  // The sizes and the letters set in each: a line has few.
  std::vector<std::pair<double, std::size_t>> letters;
  for (const PdfWord& w : words) {
    box.left = std::min(box.left, w.box.left);
    box.right = std::max(box.right, w.box.right);
    box.top = std::min(box.top, w.box.top);
    box.bottom = std::max(box.bottom, w.box.bottom);
    size = std::max(size, w.size);
    // Sizes that differ by a hair count as one: 9.96 * 4 = 39.84 rounds to 40, so 10.0. The body
    // size is thus a quarter-point step, while the largest size stays unrounded.
    const double rounded = std::round(w.size * 4) / 4;
    const auto same = std::find_if(letters.begin(), letters.end(), [&](const auto& l) { return l.first == rounded; });
    if (same == letters.end()) letters.emplace_back(rounded, w.text.size());
    else same->second += w.text.size();
  }
  // Letters are weighed in UTF-8 bytes, and on a tie the size met first on the line wins.
  body = std::max_element(letters.begin(), letters.end(), [](const auto& a, const auto& b) {
           return a.second < b.second;
         })->first;
}

PdfPage lines_of(const std::vector<WordLine>& lines, std::pmr::memory_resource& store) {
  std::string page_text;
  std::vector<std::size_t> starts;
  for (const WordLine& line : lines) {
    starts.push_back(page_text.size());
    for (std::size_t i = 0; i < line.words.size(); ++i) {
      const PdfWord& w = line.words[i];
      // Words parted only by a change of type join without a blank unless the page shows a gap: in
      // 10-point type, more than 1.5 points.
      if (i > 0 && (line.words[i - 1].space_after || w.box.left - line.words[i - 1].box.right > 0.15 * w.size))
        page_text += ' ';
      page_text += w.text;
    }
  }
  // One more start than there are lines, so the last line's length comes from the same subtraction
  // as the others.
  starts.push_back(page_text.size());
  // The lines' views point into this one block, so they hold only as long as the store does.
  char* kept = page_text.empty() ? nullptr : static_cast<char*>(store.allocate(page_text.size(), 1));
  if (kept) std::copy(page_text.begin(), page_text.end(), kept);
  const std::string_view text(kept, page_text.size());
  PdfPage out(lines.size(), &store);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const PdfBox& b = lines[i].box;
    out[i] = {text.substr(starts[i], starts[i + 1] - starts[i]),
              {static_cast<float>(b.left), static_cast<float>(b.top), static_cast<float>(b.right),
               static_cast<float>(b.bottom)},
              static_cast<float>(lines[i].size),
              static_cast<float>(lines[i].body)};
  }
  return out;
}

std::vector<WordLine> page_word_lines(_PopplerPage* page, std::size_t& total, std::string_view file, int number) {
  PageText t;
  t.text = poppler_page_get_text(page);
  if (!t.text) return {};
  const std::string_view text(t.text);
  total += text.size();
  if (total > max_text_bytes) throw BookError(file, "page " + std::to_string(number), "more text than a book holds");
  // Without boxes the words are still made, with boxes of zeros.
  if (!poppler_page_get_text_layout(page, &t.boxes, &t.box_count)) t.box_count = 0;
  t.attributes = poppler_page_get_text_attributes(page);
  std::vector<Run> runs;
  for (GList* a = t.attributes; a; a = a->next) {
    const auto* attribute = static_cast<const PopplerTextAttributes*>(a->data);
    runs.push_back(
        {attribute->end_index, attribute->font_size, attribute->font_name && is_monospaced(attribute->font_name)});
  }

  constexpr std::size_t usual_words = 16;  // room for a line's words at once
  std::vector<WordLine> lines(1);
  lines.back().words.reserve(usual_words);
  PdfWord word;
  std::size_t run = 0;
  std::size_t run_of_word = 0;
  // An empty word is passed over, so several blanks in a row make no empty words. The word is
  // reset after the move because a moved-from string's content is unspecified.
  const auto end_word = [&](bool space) {
    if (word.text.empty()) return;
    word.space_after = space;
    lines.back().words.push_back(std::move(word));
    word = PdfWord{};
  };
  std::size_t at = 0;
  // Boxes and runs are numbered by character while the text is cut by byte, so index and at
  // advance together. Blanks and line ends take an index too. With runs ending at 4 and 9,
  // character 5 moves on to the second run; the last run serves whatever follows it.
  for (std::size_t index = 0; at < text.size(); ++index) {
    // Clamped so that a sequence cut short at the end of the text does not carry at past it.
    const std::size_t length = std::min(sequence_length(static_cast<unsigned char>(text[at])), text.size() - at);
    const std::string_view c = text.substr(at, length);
    at += length;
    while (run + 1 < runs.size() && static_cast<std::size_t>(runs[run].end) < index) ++run;
    if (c == "\n") {
      end_word(false);
      lines.emplace_back().words.reserve(usual_words);
      continue;
    }
    if (c == " " || c == "\t" || c == "\r") {
      end_word(true);
      continue;
    }
    if (!word.text.empty() && run != run_of_word) end_word(false);
    PdfBox box;
    if (index < t.box_count) box = {t.boxes[index].x1, t.boxes[index].y1, t.boxes[index].x2, t.boxes[index].y2};
    if (word.text.empty()) {
      // The first character sets the box outright; a minimum against the default zeros would pin
      // left and top to 0.
      word.box = box;
      run_of_word = run;
      word.size = run < runs.size() ? runs[run].size : box.bottom - box.top;
      word.mono = run < runs.size() && runs[run].mono;
    } else {
      word.box.left = std::min(word.box.left, box.left);
      word.box.top = std::min(word.box.top, box.top);
      word.box.right = std::max(word.box.right, box.right);
      word.box.bottom = std::max(word.box.bottom, box.bottom);
    }
    word.text += c;
  }
  end_word(false);
  // Must come before the lines are handed on: the list starts with one empty line, and blank lines
  // add more.
  std::erase_if(lines, [](const WordLine& l) { return l.words.empty(); });
  for (WordLine& line : lines) line.measure();
  return lines;
}

void join_edge_pieces(std::vector<WordLine>& page) {
  const auto side_by_side = [](const WordLine& a, const WordLine& b) {
    const double shared = std::min(a.box.bottom, b.box.bottom) - std::max(a.box.top, b.box.top);
    // Level when over half the lower piece's height is shared: 100 to 112 and 104 to 116 share 8
    // of 12.
    const bool level = shared > 0.5 * std::min(a.box.bottom - a.box.top, b.box.bottom - b.box.top);
    return level && (a.box.right <= b.box.left + 1 || b.box.right <= a.box.left + 1);
  };
  const auto join = [&](std::size_t into, std::size_t from) {
    WordLine& line = page[into];
    for (PdfWord& w : page[from].words) line.words.push_back(std::move(w));
    std::sort(line.words.begin(), line.words.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.box.left < b.box.left; });
    // The widened box is what the loops below test the next piece against, so a head in three
    // pieces joins in two rounds.
    line.measure();
    // Erased last, since from lies after into: the joined line keeps its index.
    page.erase(page.begin() + static_cast<std::ptrdiff_t>(from));
  };
  while (page.size() >= 2 && side_by_side(page[0], page[1])) join(0, 1);
  while (page.size() >= 2 && side_by_side(page[page.size() - 2], page.back())) join(page.size() - 2, page.size() - 1);
}

}  // namespace kestrave::books
