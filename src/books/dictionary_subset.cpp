#include "books/dictionary_subset.hpp"

#include <sys/mman.h>
#include <unistd.h>
#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace kestrave::books {

namespace {

constexpr int offset_bits = 24;
constexpr std::uint64_t offset_mask = (std::uint64_t{1} << offset_bits) - 1;

constexpr std::uint64_t hash_start = 14695981039346656037ull;  // FNV-1a
std::uint64_t hash_step(std::uint64_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
}
std::uint64_t hash_key(std::uint64_t hash) { return hash >> offset_bits; }

// A bit for each key's low bits: most pieces of a word asked for are no
// entry's middle, and one bit tells so without a search.
constexpr std::uint64_t seen_bits = 1 << 20;
std::size_t seen_bit(std::uint64_t key) { return static_cast<std::size_t>(key & (seen_bits - 1)); }

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The longest strip of the .aff's prefixes and of its suffixes; each
// doubled where an affix carries flags of its own, with which hunspell
// may take two of a kind off one word.
std::pair<std::size_t, std::size_t> longest_strips(const std::string& aff) {
  std::ifstream in(aff);
  std::size_t prefix = 0, suffix = 0;
  bool twofold = false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with("PFX") && !line.starts_with("SFX")) continue;
    std::istringstream fields(line);
    std::string kind, flag, strip, add, condition;
    if (!(fields >> kind >> flag >> strip >> add >> condition)) continue;  // a table's head line
    const std::size_t length = strip == "0" ? 0 : strip.size();
    std::size_t& longest = kind == "PFX" ? prefix : suffix;
    longest = std::max(longest, length);
    twofold = twofold || add.find('/') != std::string::npos;
  }
  return twofold ? std::pair{2 * prefix, 2 * suffix} : std::pair{prefix, suffix};
}

// An entry's word: its line up to the flags, a tab or a blank.
std::string_view word_of(std::string_view line) {
  return line.substr(0, std::min(line.find_first_of("/\t "), line.size()));
}

}  // namespace

std::unique_ptr<DictionaryIndex> DictionaryIndex::read(const std::string& aff) {
  auto index = std::make_unique<DictionaryIndex>();
  index->aff_ = aff;
  index->dic_ = aff.substr(0, aff.size() - 4) + ".dic";
  index->seen_.resize(seen_bits);
  std::ifstream in(index->dic_, std::ios::binary);
  if (!in) return nullptr;
  const auto [prefix, suffix] = longest_strips(aff);
  std::string line;
  std::getline(in, line);  // the count of entries
  if (const long count = std::atol(line.c_str()); count > 0 && count < (1 << 22))
    index->keys_.reserve(static_cast<std::size_t>(count) + 16);
  for (std::uint64_t offset = line.size() + 1; std::getline(in, line); offset += line.size() + 1) {
    if (offset > offset_mask) return nullptr;  // too long to index: the whole dictionary is read
    const std::string_view word = word_of(line);
    // An entry without flags takes no affix: its whole word must stand in
    // the word asked for.
    const bool flags = word.size() < line.size() && line[word.size()] == '/';
    const std::size_t off_start = flags ? prefix : 0, off_end = flags ? suffix : 0;
    std::uint64_t hash = hash_start;
    std::size_t middle = 0;
    if (word.size() > off_start + off_end) {
      middle = word.size() - off_start - off_end;
      for (const char c : word.substr(off_start, middle)) hash = hash_step(hash, lower(c));
    }
    index->longest_middle_ = std::max(index->longest_middle_, middle);
    index->keys_.push_back(hash_key(hash) << offset_bits | offset);
    index->seen_[seen_bit(hash_key(hash))] = true;
  }
  std::sort(index->keys_.begin(), index->keys_.end());
  return index;
}

std::vector<std::uint32_t> DictionaryIndex::lines_for(const std::unordered_set<std::string>& words) const {
  std::vector<bool> kept(keys_.size());
  const auto look_up = [&](std::uint64_t hash) {
    const std::uint64_t key = hash_key(hash);
    if (!seen_[seen_bit(key)]) return;
    for (auto at = std::lower_bound(keys_.begin(), keys_.end(), key << offset_bits);
         at != keys_.end() && *at >> offset_bits == key; ++at)
      kept[static_cast<std::size_t>(at - keys_.begin())] = true;
  };
  look_up(hash_start);  // the entries too short to have a middle
  for (const std::string& asked : words) {
    // hunspell reads a typographic apostrophe as the dictionary's own.
    std::string word = asked;
    for (std::size_t at; (at = word.find("\xE2\x80\x99")) != std::string::npos;) word.replace(at, 3, "'");
    for (std::size_t start = 0; start < word.size(); ++start) {
      std::uint64_t hash = hash_start;
      const std::size_t end = std::min(word.size(), start + longest_middle_);
      for (std::size_t i = start; i < end; ++i) look_up(hash = hash_step(hash, lower(word[i])));
    }
  }
  std::vector<std::uint32_t> lines;
  for (std::size_t i = 0; i < keys_.size(); ++i)
    if (kept[i]) lines.push_back(static_cast<std::uint32_t>(keys_[i] & offset_mask));
  std::sort(lines.begin(), lines.end());
  return lines;
}

std::unique_ptr<Hunspell> DictionaryIndex::for_words(const std::unordered_set<std::string>& words) const {
  const std::vector<std::uint32_t> lines = lines_for(words);
  if (lines.empty()) return nullptr;
  // The kept lines taken in one pass down the list, in order.
  std::ifstream in(dic_, std::ios::binary);
  std::string kept = std::to_string(lines.size()) + "\n", line;
  auto wanted = lines.begin();
  for (std::uint64_t offset = 0; wanted != lines.end() && std::getline(in, line); offset += line.size() + 1)
    if (offset == *wanted) {
      kept.append(line).push_back('\n');
      ++wanted;
    }
  // hunspell reads its dictionary from a path: the small one is written
  // to a file in memory and read through /proc; where that cannot be
  // made, the whole dictionary is read.
  const int file = memfd_create("kestrave-dictionary", MFD_CLOEXEC);
  bool written = file >= 0;
  for (std::size_t at = 0; written && at < kept.size();) {
    const ssize_t wrote = ::write(file, kept.data() + at, kept.size() - at);
    written = wrote > 0;
    if (written) at += static_cast<std::size_t>(wrote);
  }
  std::string path = "/proc/self/fd/" + std::to_string(file);
  if (!written || ::access(path.c_str(), R_OK) != 0) path = dic_;
  auto dictionary = std::make_unique<Hunspell>(aff_.c_str(), path.c_str());
  if (file >= 0) ::close(file);
  return dictionary;
}

}  // namespace kestrave::books
