/*
 * Keeps a disk's bookmarks in a text file, one line to a book with tabs between the fields, and
 * moves a bookmark from part to part. read_bookmarks and bookmarks_text must agree on the order of
 * the fields; the latter only returns the text, which the caller has to store. A caller that
 * changes bookmarks holds a BookmarksLock from before the read until the new text is stored.
 * step_on and step_back use earlier as a stack whose last entry is the part before the current
 * one.
 */
#include "kvdisk/bookmarks.hpp"

#include "kvdisk/new_reading.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/fnv1a.hpp"
#include "platform/staged_switch.hpp"

namespace kestrave::kvdisk {

namespace fs = std::filesystem;

namespace {

// Starts with #, so read_bookmarks skips it.
constexpr const char* header =
    "# kvdisk bookmarks: file, size, fingerprint, least and most words, next block and word, "
    "reading, its part's block and word, the earlier parts (block.word:reading, a comma between)";
constexpr std::size_t max_bookmarks_bytes = 1'000'000;

// A tab at the end of the line gives an empty last field, which is how a bookmark without earlier
// parts reads back as 11 fields.
std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', at);
    fields.push_back(line.substr(at, tab - at));
    if (tab == std::string::npos) return fields;
    at = tab + 1;
  }
}

// The whole text must be the number: an empty field, a leading space or trailing letters are
// refused.
template <typename Number>
bool number_of(const std::string& text, Number& out, int base = 10) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "12.0:5,40.3:6": the earlier parts; an empty field for none.
bool earlier_parts_of(const std::string& text, std::vector<EarlierPart>& out) {
  // The loop would end at a last comma without seeing the empty item after it, so that is refused
  // here; an empty item elsewhere fails for want of a dot.
  if (text.ends_with(',')) return false;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(',', at), text.size());
    const std::string item = text.substr(at, end - at);
    const std::size_t dot = item.find('.');
    const std::size_t colon = item.find(':');
    EarlierPart part;
    if (dot == std::string::npos || colon == std::string::npos || colon < dot ||
        !number_of(item.substr(0, dot), part.start.block) ||
        !number_of(item.substr(dot + 1, colon - dot - 1), part.start.word) ||
        !number_of(item.substr(colon + 1), part.reading) || part.reading < first_reading || part.reading > last_reading)
      return false;
    out.push_back(part);
    at = end + 1;
  }
  return true;
}

}  // namespace

void step_on(Bookmark& mark, int reading, BookPlace from, BookPlace to) {
  if (mark.reading != 0) mark.earlier.push_back({mark.current_start, mark.reading});
  // Drops the oldest entries, at the front, so the steps back still possible are the latest ones.
  if (mark.earlier.size() > max_earlier_parts)
    mark.earlier.erase(mark.earlier.begin(),
                       mark.earlier.begin() + static_cast<std::ptrdiff_t>(mark.earlier.size() - max_earlier_parts));
  mark.reading = reading;
  mark.current_start = from;
  mark.next = to;
}

void step_back(Bookmark& mark) {
  if (mark.reading == 0) return;
  // The part given up becomes the next one. With parts from block 0 (reading 5) and block 12
  // (reading 6), a step back sets next to 12, the current start to 0 and the reading to 5.
  mark.next = mark.current_start;
  if (mark.earlier.empty()) {
    mark.reading = 0;
    mark.current_start = {};
    return;
  }
  mark.current_start = mark.earlier.back().start;
  mark.reading = mark.earlier.back().reading;
  mark.earlier.pop_back();
}

BookmarksLock::BookmarksLock(const fs::path& disk_dir) {
  const fs::path path = disk_dir / bookmarks_lock_file;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd_ < 0) throw std::runtime_error(path.string() + ": cannot be locked: " + std::strerror(errno));
  // Waits until other holders let go; a signal only restarts the wait.
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    // Saved first, as close may change errno. The destructor does not run when a constructor
    // throws, so the descriptor is closed by hand.
    const int error = errno;
    ::close(fd_);
    throw std::runtime_error(path.string() + ": cannot be locked: " + std::strerror(error));
  }
}

// Closing the descriptor releases the lock; the lock file itself stays.
BookmarksLock::~BookmarksLock() { ::close(fd_); }

std::uint64_t fingerprint_of(const std::string& bytes) { return fnv1a(fnv1a_start, bytes); }

std::vector<Bookmark> read_bookmarks(const fs::path& disk_dir) {
  // A change a killed run left is finished first: the bookmarks moved with
  // their reading are the ones to go on from.
  staged_switch::settle(disk_dir.string());
  const fs::path path = disk_dir / bookmarks_file;
  std::vector<Bookmark> out;
  std::error_code ec;
  // No file yet means no bookmarks. symlink_status does not follow links, so a link in the file's
  // place is refused below.
  if (!fs::exists(fs::symlink_status(path, ec))) return out;
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) throw std::runtime_error(path.string() + ": not a file");
  if (fs::file_size(path, ec) > max_bookmarks_bytes) throw std::runtime_error(path.string() + ": too large");
  std::ifstream in(path, std::ios::binary);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line.starts_with("#")) continue;
    const auto f = fields_of(line);
    Bookmark b;
    // A line of an older kvdisk has no earlier parts.
    const bool ok = (f.size() == 10 || (f.size() == 11 && earlier_parts_of(f[10], b.earlier))) && !f[0].empty() &&
                    number_of(f[1], b.size) && number_of(f[2], b.fingerprint, 16) && number_of(f[3], b.words.least) &&
                    number_of(f[4], b.words.most) && number_of(f[5], b.next.block) && number_of(f[6], b.next.word) &&
                    number_of(f[7], b.reading) && b.reading >= 0 && b.reading <= last_reading &&
                    number_of(f[8], b.current_start.block) && number_of(f[9], b.current_start.word);
    // One bad line fails the whole read; skipping it would lose that bookmark at the next write.
    if (!ok) throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": not a bookmark line");
    b.file = f[0];
    out.push_back(std::move(b));
  }
  return out;
}

std::string bookmarks_text(const std::vector<Bookmark>& bookmarks) {
  std::ostringstream text;
  text << header << "\n";
  for (const Bookmark& b : bookmarks) {
    // A 64-bit value takes at most 16 hex digits. to_chars writes no ending zero, so end marks
    // where they stop.
    char hex[17];
    const auto end = std::to_chars(hex, hex + sizeof hex, b.fingerprint, 16).ptr;
    text << b.file << '\t' << b.size << '\t' << std::string(hex, end) << '\t' << b.words.least << '\t' << b.words.most
         << '\t' << b.next.block << '\t' << b.next.word << '\t' << b.reading << '\t' << b.current_start.block << '\t'
         << b.current_start.word << '\t';
    for (std::size_t i = 0; i < b.earlier.size(); ++i)
      text << (i ? "," : "") << b.earlier[i].start.block << '.' << b.earlier[i].start.word << ':'
           << b.earlier[i].reading;
    text << "\n";
  }
  return text.str();
}

}  // namespace kestrave::kvdisk
