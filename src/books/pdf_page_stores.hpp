// Where a PDF's pages' lines are kept while the book is read: stores of a
// few dozen pages each, apart from each page's passing work, so that what
// a long book keeps does not stand between the pieces each page uses and
// lets go, and each store is let go once its pages are made into
// paragraphs, for the paragraphs to take its room. Each store is written
// by one reading thread only: the halves read at once never share one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

namespace kestrave::books {

class PdfPageStores {
 public:
  // Pages [0, first_half) and [first_half, pages) read apart.
  PdfPageStores(int pages, int first_half) : first_half_(first_half), later_(groups(first_half)) {
    for (std::size_t i = 0; i < later_ + groups(pages - first_half); ++i)
      stores_.push_back(std::make_unique<std::pmr::monotonic_buffer_resource>(first_room));
  }

  std::pmr::memory_resource& of(int page) { return *stores_[index(page)]; }

  // Every store of the pages before this one let go: their lines are gone.
  void let_go_before(int page) {
    const std::size_t last = std::min(index(page), stores_.size());
    for (; let_go_ < last; ++let_go_) stores_[let_go_].reset();
  }

 private:
  static constexpr int pages_a_store = 64;
  static constexpr std::size_t first_room = 256 << 10;

  static std::size_t groups(int pages) { return static_cast<std::size_t>((pages + pages_a_store - 1) / pages_a_store); }
  std::size_t index(int page) const {
    if (page < first_half_) return static_cast<std::size_t>(page / pages_a_store);
    return later_ + static_cast<std::size_t>((page - first_half_) / pages_a_store);
  }

  int first_half_;
  std::size_t later_;  // the first store of the later half
  std::vector<std::unique_ptr<std::pmr::monotonic_buffer_resource>> stores_;
  std::size_t let_go_ = 0;
};

}  // namespace kestrave::books
