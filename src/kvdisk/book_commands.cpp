/*
 * Reads book files as prose and moves a student's bookmarks through them, part by part. The
 * commands open a book through BookFile and work with a books::Book and with places, a block's
 * index and a word's index in that block as tokens splits it. cut_part decides where a part ends,
 * and that end becomes the bookmark's next place. Commands that change bookmarks take
 * BookmarksLock before read_bookmarks, change the list in memory, and give the whole bookmarks
 * file to put_reading after their other checks have passed.
 */
#include "kvdisk/book_commands.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "disks/plain_text.hpp"
#include "disks/source_error.hpp"
#include "kvdisk/display_width.hpp"
#include "platform/file_descriptor.hpp"
#include "platform/fnv1a.hpp"
#include "readings/word_count.hpp"

namespace kestrave::kvdisk {

namespace fs = std::filesystem;

namespace {

// A plain text is a few kilobytes; a book may be far larger.
constexpr std::uintmax_t max_plain_bytes = 1'000'000;

void check_book_file(const std::string& path, std::uintmax_t most) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) throw std::runtime_error(path + ": no such file");
  if (fs::is_directory(status)) throw std::runtime_error(path + ": a folder, not a book file");
  if (!fs::is_regular_file(status)) throw std::runtime_error(path + ": not a regular file");
  // With an error code, file_size returns the largest uintmax_t on failure, so a size that cannot
  // be found is refused here too.
  if (fs::file_size(path, ec) > most)
    throw std::runtime_error(path + ": larger than " + std::to_string(most >> 20) + " MB, too large for a book");
}

std::string read_bytes(const std::string& path, std::uintmax_t most) {
  check_book_file(path, most);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // An empty file sets the fail bit on bytes, not on in, and so gives an empty string. A failed
  // open has already set it on in, which leads to the throw below.
  bytes << in.rdbuf();
  if (!in && !in.eof()) throw std::runtime_error(path + ": cannot be read");
  return bytes.str();
}

// A book's file open for reading, refused as read_bytes refuses it. The
// book is read from the open file (a PDF as poppler needs it, not held
// whole), and its size and fingerprint are those of the same file. Opened
// without waiting, so that a pipe put in the file's place is refused
// rather than waited on.
class BookFile {
 public:
  explicit BookFile(const std::string& path) : path_(path) {
    check_book_file(path, books::max_book_bytes);
    fd_.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd_) throw std::runtime_error(path + ": cannot be read");
  }

  // name: the file as the messages call it.
  books::Book read(std::string_view name) const { return books::read_book_file(name, fd_.get()); }

  // Asks the open descriptor, not the path, so the size is that of the file read parses even if
  // the name now leads elsewhere.
  std::uintmax_t size() const {
    struct stat status {};
    if (::fstat(fd_.get(), &status) != 0) throw std::runtime_error(path_ + ": cannot be read");
    return static_cast<std::uintmax_t>(status.st_size);
  }

  // Hashes in pieces of 65,536 bytes, each going on from the hash so far. FNV-1a works byte by
  // byte, so the piece size does not change the result; an empty file gives fnv1a_start. Saved
  // bookmarks hold this value, so another way of hashing would make them all look changed.
  std::uint64_t fingerprint() const {
    std::uint64_t fingerprint = fnv1a_start;
    std::vector<char> piece(64 << 10);
    for (unsigned long long offset = 0;;) {
      const long long got = read_at(fd_.get(), piece.data(), piece.size(), offset);
      if (got < 0) throw std::runtime_error(path_ + ": cannot be read");
      if (got == 0) return fingerprint;
      fingerprint = fnv1a(fingerprint, std::string_view(piece.data(), static_cast<std::size_t>(got)));
      offset += static_cast<unsigned long long>(got);
    }
  }

 private:
  std::string path_;
  FileDescriptor fd_;
};

books::Book read_book_in(const std::string& path) { return BookFile(path).read(path); }

// Splits at spaces only: a run of spaces gives no empty words, and a tab stays inside its word.
// The indices of this list are what BookPlace's word means, so splitting differently would shift
// the places in saved bookmarks.
std::vector<std::string> tokens(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

std::string joined(const std::vector<std::string>& words, std::size_t first, std::size_t end) {
  std::string out;
  for (std::size_t i = first; i < end && i < words.size(); ++i) out += (out.empty() ? "" : " ") + words[i];
  return out;
}

// Words that is_counted_word turns down still have an index, so the count can be smaller than end
// - first. Word limits go by counts, places by indices; the two must not be mixed.
std::size_t counted(const std::vector<std::string>& words, std::size_t first, std::size_t end) {
  std::size_t n = 0;
  for (std::size_t i = first; i < end && i < words.size(); ++i)
    if (is_counted_word(words[i])) ++n;
  return n;
}

// Closing quotes and brackets are taken off first, so a word ending in a full stop, a quote and a
// bracket still ends a sentence. So does an abbreviation with a full stop; a word of nothing but
// such quotes does not.
bool ends_sentence(const std::string& word) {
  std::string w = word;
  while (!w.empty() && (w.back() == '"' || w.back() == '\'' || w.back() == ')')) w.pop_back();
  return !w.empty() && (w.back() == '.' || w.back() == '!' || w.back() == '?');
}

// Pages win over a chapter if both are set, and part_place tests them in the same order, so that
// the name given fits the text taken. With neither, the part runs over all blocks, its end being
// one past the last.
books::Part part_of(const std::string& path, const books::Book& book, const BookChoice& choice) {
  if (choice.pages) return books::page_range(path, book, choice.pages->first, choice.pages->last);
  if (choice.chapter) return books::chosen_part(path, book, *choice.chapter);
  return {"", 1, 0, book.blocks.size()};
}

std::string part_place(const std::string& path, const BookChoice& choice) {
  if (choice.pages)
    return path + ", pages " + std::to_string(choice.pages->first) + "-" + std::to_string(choice.pages->last);
  if (choice.chapter) return path + ", chapter " + *choice.chapter;
  return path;
}

// Where a place stands: the deepest part it is in; before the book's
// first part, the start (nothing read before it) or the text before that
// part.
std::string chapter_at(const books::Book& book, BookPlace place) {
  // With >=, a part replaces one found before it when it is as deep or deeper: a block inside a
  // level 1 part and a level 2 part gets the title of the level 2 one.
  const books::Part* found = nullptr;
  for (const books::Part& part : book.parts)
    if (part.first <= place.block && place.block < part.end && (!found || part.level >= found->level)) found = &part;
  if (found) return found->title;
  if (words_before(book, place) == 0 || book.parts.empty()) return "the start";
  return "before " + book.parts.front().title;
}

// Rounded down: 45 words before the place in a book of 600 give 4500 / 600 = 7. A book without
// counted words is 100, which also avoids dividing by zero.
int per_cent(const books::Book& book, BookPlace place) {
  const std::size_t total = books::word_count(book, 0, book.blocks.size());
  if (total == 0) return 100;
  return static_cast<int>(words_before(book, place) * 100 / total);
}

// The form in which add_book saves a path and chosen_mark looks for it; both must use it or the
// comparison fails. weakly_canonical resolves the part of the path that exists and keeps the rest,
// so a book that is gone can still be named.
std::string absolute(const std::string& path) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(fs::absolute(path), ec);
  return ec ? fs::absolute(path).string() : p.string();
}

// An existing drive A with the readings disk's marker.
void check_readings_disk(const std::string& disk) {
  std::error_code ec;
  if (!fs::is_directory(disk, ec)) throw std::runtime_error(disk + ": no such folder; make it with add-reading first");
  if (!fs::exists(fs::path(disk) / "kvrx2", ec) && !fs::exists(fs::path(disk) / "KVRX2", ec))
    throw std::runtime_error(disk + ": not a readings disk (no kvrx2)");
}

struct OpenedBook {
  books::Book book;
};

// The size is compared first, so a book of another length is refused without hashing it. A place
// is only a pair of indices, which in changed text would point at other words. The check and the
// parse use the same open file.
OpenedBook open_marked_book(const Bookmark& mark) {
  const BookFile file(mark.file);
  if (file.size() != mark.size || file.fingerprint() != mark.fingerprint)
    throw std::runtime_error(mark.file +
                             ": changed since add-book, so the bookmark no longer fits it; add-book it again");
  return {file.read(mark.file)};
}

// The bookmark of the book named (its file, its file's name, or its number
// in the list of books), or the only one.
std::size_t chosen_mark(const std::vector<Bookmark>& marks, const std::string& disk,
                        const std::optional<std::string>& book) {
  if (marks.empty()) throw std::runtime_error(disk + ": no book has a bookmark here; add one with add-book");
  if (!book) {
    if (marks.size() > 1) throw std::runtime_error(disk + ": several books; name one (kvdisk books lists them)");
    return 0;
  }
  // A bare file name is compared as given, a path in its absolute form. If two books in different
  // folders share a file name, the name finds the one listed first.
  const std::string wanted = absolute(*book);
  const auto by_file = std::find_if(marks.begin(), marks.end(), [&](const Bookmark& b) {
    return b.file == wanted || fs::path(b.file).filename() == *book;
  });
  // At most four digits, so std::stoul below cannot overflow.
  const bool is_number = !book->empty() && book->size() < 5 &&
                         std::all_of(book->begin(), book->end(), [](char c) { return c >= '0' && c <= '9'; });
  // A file is tried before a number, so a book whose file is called 3 is found by that name.
  // Numbers start at 1, as list_books prints them: 2 gives index 1, while 0 or a number past the
  // list ends in the throw.
  if (by_file != marks.end()) return static_cast<std::size_t>(by_file - marks.begin());
  if (is_number && std::stoul(*book) >= 1 && std::stoul(*book) <= marks.size()) return std::stoul(*book) - 1;
  throw std::runtime_error(*book + ": no bookmark for this book (kvdisk books lists them)");
}

}  // namespace

// Adds the counted words ahead of the place in its own block to those of the whole blocks before
// it. A place at the end of the book gives the count of the whole book.
std::size_t words_before(const books::Book& book, BookPlace place) {
  std::size_t n = books::word_count(book, 0, std::min(place.block, book.blocks.size()));
  if (place.block < book.blocks.size() && place.word > 0)
    n += counted(tokens(book.blocks[place.block].text), 0, place.word);
  return n;
}

// Takes blocks from the given place until a paragraph ends with least words reached, or the next
// block would go past most. pieces and heading run side by side, one entry to a piece. at is the
// first place not taken, so the next part can start exactly there.
PartCut cut_part(const books::Book& book, BookPlace from, WordRange words) {
  PartCut cut{from, from, ""};
  std::vector<std::string> pieces;
  std::vector<bool> heading;
  std::size_t total = 0;
  BookPlace at = from;
  while (at.block < book.blocks.size()) {
    const books::Block& block = book.blocks[at.block];
    const std::vector<std::string> w = tokens(block.text);
    // Only the first block can start past word 0, when the part before was cut inside it.
    const std::size_t here = counted(w, at.word, w.size());
    const bool has_prose = std::find(heading.begin(), heading.end(), false) != heading.end();
    if (total + here > words.most) {
      // Prose that reaches least ends the loop further down, so this is met after a heading: with
      // 600 to 1500, prose of 595 words and a heading of 10 make 605, and a paragraph of 1000 does
      // not fit. The heading is then given back below.
      if (has_prose && total >= words.least) break;
      // A paragraph too long for the part (alone, or after prose that is
      // still short of the least): take what fits, cut after a sentence if
      // the part has its least there, or else where the words run out.
      std::size_t end = at.word;
      // With 600 to 1500, 500 words taken and a paragraph of 1200, 1000 of its words fit. If the
      // last sentence end among them is after 980, the part has 1480 words. If the only one is
      // after 50, 550 is short of least and the cut stays at 1000, inside a sentence.
      std::size_t sentence_end = at.word;
      std::size_t n = total;
      while (end < w.size() && n + (is_counted_word(w[end]) ? 1 : 0) <= words.most) {
        n += is_counted_word(w[end]) ? 1 : 0;
        ++end;
        if (ends_sentence(w[end - 1])) sentence_end = end;
      }
      if (sentence_end > at.word && total + counted(w, at.word, sentence_end) >= words.least) end = sentence_end;
      // Headings alone may have used up most. One word is taken even then, so that the piece is
      // not empty and the place moves on.
      if (end == at.word) end = at.word + 1;
      pieces.push_back(joined(w, at.word, end));
      heading.push_back(false);
      at.word = end;
      // A cut after the block's last word becomes the start of the next block, the same form that
      // whole blocks leave. The end of the book is thus block blocks.size(), word 0.
      if (at.word >= w.size()) at = {at.block + 1, 0};
      break;
    }
    pieces.push_back(joined(w, at.word, w.size()));
    heading.push_back(block.kind == books::BlockKind::heading);
    total += here;
    at = {at.block + 1, 0};
    // A heading does not end the part even if it brings the count to least, as the paragraph after
    // it may still fit.
    if (total >= words.least && block.kind != books::BlockKind::heading) break;
  }
  // A heading belongs to the part that reads what it heads.
  while (!heading.empty() && heading.back() && at.block < book.blocks.size() && pieces.size() > 1) {
    // Only blocks taken whole are given back here, so the heading's place is the block before at,
    // word 0. The first piece stays, or the place might not move at all; at the end of the book
    // headings stay too, as no text follows them.
    pieces.pop_back();
    heading.pop_back();
    at = {at.block - 1, 0};
  }
  cut.to = at;
  // Pieces end in a newline and have one more between them: A and B give A, an empty line, then B.
  for (const std::string& p : pieces) cut.text += (cut.text.empty() ? "" : "\n") + p + "\n";
  return cut;
}

SourceText reading_text(const std::string& path, const BookChoice& choice) {
  // Only a whole text can be passed on byte for byte. The smaller limit for plain texts is tested
  // after recognise, since a larger file may still be a book; one that is not plain is read again
  // as a book below.
  if (!choice.chapter && !choice.pages) {
    const std::string bytes = read_bytes(path, books::max_book_bytes);
    if (books::recognise(path, bytes) == books::Format::plain) {
      if (bytes.size() > max_plain_bytes) throw std::runtime_error(path + ": too large for a reading or a quiz");
      return {path, bytes};
    }
  }
  const books::Book book = read_book_in(path);
  const books::Part part = part_of(path, book, choice);
  return {part_place(path, choice), books::text_of(book, part.first, part.end)};
}

int contents(const Contents& command, std::ostream& out) {
  const books::Book book = read_book_in(command.book);
  out << command.book << ": " << books::format_name(book.format);
  if (book.format == books::Format::pdf) out << ", " << book.pages << " pages";
  out << ", " << books::word_count(book, 0, book.blocks.size()) << " words\n";
  for (std::size_t i = 0; i < book.parts.size(); ++i) {
    const books::Part& part = book.parts[i];
    // Two spaces for each level below the first: level 1 has none, level 3 has four, and level 6
    // or deeper has ten.
    const std::string title =
        std::string(static_cast<std::size_t>(2 * (std::min(part.level, 6) - 1)), ' ') + part.title;
    out << std::setw(4) << i + 1 << "  " << padded_to(title, 50) << std::setw(7)
        << books::word_count(book, part.first, part.end) << " words\n";
  }
  return exit_done;
}

int show_text(const ShowText& command, std::ostream& out) {
  const books::Book book = read_book_in(command.book);
  const books::Part part = part_of(command.book, book, command.choice);
  books::write_text(out, book, part.first, part.end);
  return exit_done;
}

int add_book(const AddBook& command, const Environment& environment, std::ostream& out) {
  const std::string file = absolute(command.book);
  // The bookmarks file has one line to a book with tabs between its fields, so such a name would
  // break the line apart.
  if (file.find_first_of("\t\n\r") != std::string::npos)
    throw std::runtime_error(command.book + ": a tab or a line end in its name; rename it first");
  // Opened and read before prepare_disk, so a book that cannot be read leaves the disk untouched.
  const BookFile opened(file);
  const books::Book book = opened.read(command.book);
  prepare_disk(command.disk, environment, out);
  const BookmarksLock lock(command.disk);
  std::vector<Bookmark> marks = read_bookmarks(command.disk);
  Bookmark mark{file, opened.size(), opened.fingerprint(), command.words, {}, 0, {}, {}};
  const auto same = std::find_if(marks.begin(), marks.end(), [&](const Bookmark& b) { return b.file == file; });
  const bool again = same != marks.end();
  // Overwriting in place keeps the book's number in the list, but its place, word range and
  // earlier parts all start anew.
  if (again) *same = mark;
  else marks.push_back(mark);
  NewReading marks_only;
  marks_only.files[bookmarks_file] = bookmarks_text(marks);
  put_reading(command.disk, marks_only);
  out << file << ": " << books::format_name(book.format) << ", " << books::word_count(book, 0, book.blocks.size())
      << " words, read in parts of " << command.words.least << " to " << command.words.most << " words"
      << (again ? "; its bookmark is back at the start" : "") << "\n";
  return exit_done;
}

int next_part(const NextPart& command, std::ostream& out, const FileMove& move, const SwitchStep& step) {
  check_readings_disk(command.disk);
  // Held until the function returns. Taken after the read, it would let two runs start from the
  // same list, and the later write would undo the earlier one.
  const BookmarksLock lock(command.disk);
  std::vector<Bookmark> marks = read_bookmarks(command.disk);
  // A reference into marks, so that bookmarks_text(marks) below writes the moved bookmark.
  Bookmark& mark = marks[chosen_mark(marks, command.disk, command.book)];
  if (command.again && mark.reading == 0)
    throw std::runtime_error(mark.file + ": no part made yet; next --number N makes its first");
  // Again: the current part, from its start, into the reading that holds it.
  const int number = command.again ? mark.reading : command.number;
  const BookPlace from = command.again ? mark.current_start : mark.next;
  const OpenedBook opened = open_marked_book(mark);
  const books::Book& book = opened.book;
  const std::string chapter = chapter_at(book, from);
  const std::string where = mark.file + ", at " + chapter;

  // A copy, because the retries below shrink it; the bookmark keeps the range given to add_book
  // for the parts that follow.
  WordRange words = mark.words;
  for (;;) {
    const PartCut cut = cut_part(book, from, words);
    // cut_part moves the place whenever a block is left, so an unmoved one means the end of the
    // book.
    if (cut.from == cut.to)
      throw std::runtime_error(mark.file + ": finished" +
                               (mark.reading ? "; its last part is reading " + std::to_string(mark.reading) : ""));
    NewReading reading;
    try {
      reading = make_new_reading(number, {where, cut.text}, {}, command.no_quiz ? MadeQuiz::none : MadeQuiz::wished);
    } catch (const readings_disk::SourceError& e) {
      // More than the screen's lines: fewer words, until a part fits.
      if (e.reason().find("200 screen lines") == std::string::npos || words.most <= 60) throw;
      // 1500 becomes 1350, then 1215, 1093 and so on, cut again from the same place. At the ninth
      // step most is 578, and least comes down from 600 with it, so that it never exceeds most.
      words.most = words.most * 9 / 10;
      words.least = std::min(words.least, words.most);
      continue;
    }
    const int from_per_cent = per_cent(book, cut.from);
    // Reached only once the reading is made. A part made again may have another length, so next
    // moves to its new end, while its start, its reading number and the earlier parts stay.
    if (command.again) mark.next = cut.to;
    else step_on(mark, number, cut.from, cut.to);
    reading.files[bookmarks_file] = bookmarks_text(marks);
    put_reading(command.disk, reading, move, step);
    out << "r" << number << ": " << reading.words << " words";
    if (reading.screen_lines > 0) out << ", " << reading.screen_lines << " screen lines";
    if (reading.quizzes_made) out << ", 2 quizzes";
    else if (!reading.no_quiz_reason.empty()) out << ", no quiz (" << reading.no_quiz_reason << ")";
    else out << ", no quiz";
    out << "; " << mark.file << " from " << chapter << " (" << from_per_cent << "%) to " << per_cent(book, cut.to)
        << "%\n";
    if (!reading.replaced.empty()) out << "r" << number << ": " << reading.replaced << "\n";
    return exit_done;
  }
}

int back_part(const BackPart& command, std::ostream& out) {
  check_readings_disk(command.disk);
  const BookmarksLock lock(command.disk);
  std::vector<Bookmark> marks = read_bookmarks(command.disk);
  Bookmark& mark = marks[chosen_mark(marks, command.disk, command.book)];
  if (mark.reading == 0) throw std::runtime_error(mark.file + ": not begun; there is no part to go back to");
  // Opened before the step back, so a changed book is refused with its bookmark unmoved; the
  // message below also needs the text to name the place.
  const OpenedBook opened = open_marked_book(mark);
  step_back(mark);
  NewReading marks_only;
  marks_only.files[bookmarks_file] = bookmarks_text(marks);
  put_reading(command.disk, marks_only);
  out << mark.file << ": one part back; ";
  if (mark.reading == 0) {
    out << "not begun, next makes its first part\n";
  } else {
    out << "the current part is the one from " << chapter_at(opened.book, mark.current_start) << " ("
        << per_cent(opened.book, mark.current_start) << "%), made into reading " << mark.reading
        << ": next --again makes it again, next the part after it\n";
  }
  return exit_done;
}

int list_books(const ListBooks& command, std::ostream& out) {
  check_readings_disk(command.disk);
  const std::vector<Bookmark> marks = read_bookmarks(command.disk);
  if (marks.empty()) out << "no book has a bookmark on " << command.disk << "\n";
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const Bookmark& mark = marks[i];
    out << i + 1 << "  " << mark.file << "\n   ";
    // A book that is gone or changed gets its message in the list and the loop goes on, so one bad
    // file does not hide the others.
    try {
      const OpenedBook opened = open_marked_book(mark);
      if (mark.reading == 0) {
        out << "not begun; next makes its first part\n";
        continue;
      }
      out << chapter_at(opened.book, mark.current_start) << ", " << per_cent(opened.book, mark.current_start)
          << "%: reading " << mark.reading << " holds the current part"
          << (mark.next.block >= opened.book.blocks.size() ? ", the last" : "") << "\n";
    } catch (const std::exception& e) {
      out << readings_disk::utf8_escaped(e.what()) << "\n";
    }
  }
  return exit_done;
}

}  // namespace kestrave::kvdisk
