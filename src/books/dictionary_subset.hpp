// A hunspell dictionary of only the entries that may spell the words a
// book asks about. hunspell keeps every entry it reads (American
// English's 80,000 take 8 MB), while a book's broken words need a few
// thousand at most: the .dic is indexed (under a megabyte), and a small
// dictionary is made of the entries that can make one of the words
// asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class Hunspell;

namespace kestrave::books {

class DictionaryIndex {
 public:
  // The .dic beside the .aff indexed, or null where it cannot be read.
  static std::unique_ptr<DictionaryIndex> read(const std::string& aff);

  // A dictionary of the entries that may make one of the words (in lower
  // case); null where no entry can. Every entry whose word, less what an
  // affix may strip at either end, stands inside one of the words is
  // kept: hunspell makes each form from such an entry and its affixes.
  std::unique_ptr<Hunspell> for_words(const std::unordered_set<std::string>& words) const;

  // The entries' lines (at the .dic's start) that may make one of the words.
  std::vector<std::uint32_t> lines_for(const std::unordered_set<std::string>& words) const;

 private:
  void place(std::uint64_t entry);
  void grow();

  std::string aff_, dic_;
  // Each entry: the hash of its word's middle (lower case, the affixes'
  // longest strips off each end) in the high 40 bits, the offset of its
  // line in the low 24 (never 0: the first line is the count). Placed in
  // a table by the hash's low bits, the next free place after a taken
  // one; 0 is a free place.
  std::vector<std::uint64_t> table_;
  std::size_t longest_middle_ = 0;
};

}  // namespace kestrave::books
