// The bookmarks of the books a student reads part by part, kept in one
// text file on drive A's folder (kvbooks.txt): for each book its file, a
// fingerprint of its bytes (so that a changed book is noticed), the words
// a part holds, where the next part begins, which reading holds the
// current part and where that began, and the parts before it (so that the
// bookmark can go back a part). The file is put on the disk as a
// reading's files are (put_reading), in the same change as the part that
// moves the bookmark on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "kvdisk/book_options.hpp"

namespace kestrave::kvdisk {

inline constexpr const char* bookmarks_file = "kvbooks.txt";
// The file the book commands lock while they read the bookmarks and put
// them back changed, so that two runs on one folder take turns and neither
// works from a bookmark the other is moving on.
inline constexpr const char* bookmarks_lock_file = "kvbooks.lck";

// An exclusive advisory lock (flock) on the folder's bookmarks lock file,
// held while the object lives; the constructor waits for another holder.
class BookmarksLock {
 public:
  explicit BookmarksLock(const std::filesystem::path& disk_dir);
  ~BookmarksLock();
  BookmarksLock(const BookmarksLock&) = delete;
  BookmarksLock& operator=(const BookmarksLock&) = delete;

 private:
  int fd_ = -1;
};

// A place in a book's prose: a block and the blank-separated word in it.
struct BookPlace {
  std::size_t block = 0;
  std::size_t word = 0;
  bool operator==(const BookPlace&) const = default;
};

// A part made before the current one: where it began and the reading it was made into.
struct EarlierPart {
  BookPlace start;
  int reading = 0;
  bool operator==(const EarlierPart&) const = default;
};

struct Bookmark {
  std::string file;  // absolute
  std::uintmax_t size = 0;
  std::uint64_t fingerprint = 0;
  WordRange words;
  BookPlace next;                    // where the next part begins
  int reading = 0;                   // the reading holding the current part; 0 before the first
  BookPlace current_start;           // where the current part began
  std::vector<EarlierPart> earlier;  // the parts before the current one, the first first
};

// The parts before the current one a bookmark keeps, the latest: back goes
// back as far as these, and the file stays small however long the book.
inline constexpr std::size_t max_earlier_parts = 100;

// The bookmark moved on to the part made into the reading: the current
// part becomes the latest earlier one (the oldest let go past the most).
void step_on(Bookmark& mark, int reading, BookPlace from, BookPlace to);

// The bookmark one part back, as before the next that made its current
// part: the current part's start is where the next part begins, and the
// part before it (if any; else none, as before the first part) is the
// current one. Nothing for a book not begun.
void step_back(Bookmark& mark);

// A book's fingerprint: FNV-1a of its bytes (platform/fnv1a.hpp).
std::uint64_t fingerprint_of(const std::string& bytes);

// Throws std::runtime_error (the file and the line) for a damaged file;
// no file is no bookmark.
std::vector<Bookmark> read_bookmarks(const std::filesystem::path& disk_dir);
// The file's bytes.
std::string bookmarks_text(const std::vector<Bookmark>& bookmarks);

}  // namespace kestrave::kvdisk
