#include "books/dictionary_subset.hpp"

#include <sys/mman.h>
#include <unistd.h>
#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/file_descriptor.hpp"
#include "platform/fnv1a.hpp"

namespace kestrave::books {

namespace {

constexpr int offset_bits = 24;
constexpr std::uint64_t offset_mask = (std::uint64_t{1} << offset_bits) - 1;

std::uint64_t hash_key(std::uint64_t hash) { return hash >> offset_bits; }

// A key's first place in a table of mask + 1 places, its bits mixed.
std::size_t first_place(std::uint64_t key, std::size_t mask) {
  return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 40) & mask;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Calls each(line, offset) for every line of the file after its first,
// read a piece at a time; false where it cannot be read.
template <typename Each>
bool each_line(const std::string& path, Each each) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string held;
  std::vector<char> piece(64 << 10);
  std::uint64_t offset = 0;  // of held's start
  bool first = true;
  while (in) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    held.append(piece.data(), static_cast<std::size_t>(in.gcount()));
    const bool last = !in;
    std::size_t at = 0;
    for (std::size_t end; (end = held.find('\n', at)) != std::string::npos || (last && at < held.size());
         at = end + 1) {
      if (end == std::string::npos) end = held.size();
      if (!first && !each(std::string_view(held).substr(at, end - at), offset + at)) return true;
      first = false;
    }
    held.erase(0, std::min(at, held.size()));
    offset += at;
  }
  return true;
}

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
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(index->dic_, error);
  if (error || size > offset_mask) return nullptr;  // none, or too long to index: the whole dictionary is read
  // A table at most three quarters full, from the count the list begins
  // with (grown where the list holds more).
  std::string count;
  std::getline(std::ifstream(index->dic_), count);
  std::size_t places = 1 << 10;
  for (const auto stated = static_cast<std::size_t>(std::max(0L, std::atol(count.c_str())));
       places < 4 * std::min<std::size_t>(stated, 1 << 22) / 3;)
    places *= 2;
  index->table_.assign(places, 0);
  const auto strips = longest_strips(aff);
  const std::size_t prefix = strips.first, suffix = strips.second;
  std::size_t entries = 0;
  const bool read = each_line(index->dic_, [&](std::string_view line, std::uint64_t offset) {
    if (4 * ++entries > 3 * index->table_.size()) index->grow();
    const std::string_view word = word_of(line);
    // An entry without flags takes no affix: its whole word must stand in
    // the word asked for.
    const bool flags = word.size() < line.size() && line[word.size()] == '/';
    const std::size_t off_start = flags ? prefix : 0, off_end = flags ? suffix : 0;
    std::uint64_t hash = fnv1a_start;
    std::size_t middle = 0;
    if (word.size() > off_start + off_end) {
      middle = word.size() - off_start - off_end;
      for (const char c : word.substr(off_start, middle)) hash = fnv1a_step(hash, lower(c));
    }
    index->longest_middle_ = std::max(index->longest_middle_, middle);
    index->place(hash_key(hash) << offset_bits | offset);
    return true;
  });
  return read ? std::move(index) : nullptr;
}

void DictionaryIndex::place(std::uint64_t entry) {
  const std::size_t mask = table_.size() - 1;
  std::size_t at = first_place(entry >> offset_bits, mask);
  while (table_[at] != 0) at = (at + 1) & mask;
  table_[at] = entry;
}

void DictionaryIndex::grow() {
  std::vector<std::uint64_t> old(table_.size() * 2, 0);
  old.swap(table_);
  for (const std::uint64_t entry : old)
    if (entry != 0) place(entry);
}

std::vector<std::uint32_t> DictionaryIndex::lines_for(const std::unordered_set<std::string>& words) const {
  std::vector<bool> kept(table_.size());  // by place: a piece found many times is kept once
  const std::size_t mask = table_.size() - 1;
  const auto look_up = [&](std::uint64_t hash) {
    const std::uint64_t key = hash_key(hash);
    for (std::size_t at = first_place(key, mask); table_[at] != 0; at = (at + 1) & mask)
      if (table_[at] >> offset_bits == key) kept[at] = true;
  };
  look_up(fnv1a_start);  // the entries too short to have a middle
  for (const std::string& asked : words) {
    // hunspell reads a typographic apostrophe as the dictionary's own.
    std::string word = asked;
    for (std::size_t at; (at = word.find("\xE2\x80\x99")) != std::string::npos;) word.replace(at, 3, "'");
    for (std::size_t start = 0; start < word.size(); ++start) {
      std::uint64_t hash = fnv1a_start;
      const std::size_t end = std::min(word.size(), start + longest_middle_);
      for (std::size_t i = start; i < end; ++i) look_up(hash = fnv1a_step(hash, lower(word[i])));
    }
  }
  std::vector<std::uint32_t> lines;
  for (std::size_t at = 0; at < table_.size(); ++at)
    if (kept[at]) lines.push_back(static_cast<std::uint32_t>(table_[at] & offset_mask));
  std::sort(lines.begin(), lines.end());
  return lines;
}

std::unique_ptr<Hunspell> DictionaryIndex::for_words(const std::unordered_set<std::string>& words) const {
  const std::vector<std::uint32_t> lines = lines_for(words);
  if (lines.empty()) return nullptr;
  // The kept lines taken in one pass down the list, in order.
  std::string kept = std::to_string(lines.size()) + "\n";
  auto wanted = lines.begin();
  each_line(dic_, [&](std::string_view line, std::uint64_t offset) {
    if (offset == *wanted) {
      kept.append(line).push_back('\n');
      ++wanted;
    }
    return wanted != lines.end();
  });
  // hunspell reads its dictionary from a path: the small one is written
  // to a file in memory and read through /proc; where that cannot be
  // made, the whole dictionary is read.
  const FileDescriptor file(memfd_create("kestrave-dictionary", MFD_CLOEXEC));
  std::string path = "/proc/self/fd/" + std::to_string(file.get());
  if (!file || write_all(file.get(), kept) != 0 || ::access(path.c_str(), R_OK) != 0) path = dic_;
  auto dictionary = std::make_unique<Hunspell>(aff_.c_str(), path.c_str());
  return dictionary;
}

}  // namespace kestrave::books
