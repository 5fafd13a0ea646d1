/*
 * Tells a book's format from its bytes and name, hands it to that format's reader, and refuses a
 * result that is empty or not UTF-8. read_book takes bytes already in memory, while read_book_file
 * looks at the start of an open file and sends a PDF to a reader of its own. ProseBuilder gathers
 * text into blocks: add fills the pending one and flush closes it, so text still pending at the
 * end needs a last flush. close_parts needs all blocks in place before it can set where parts end.
 * Counting, writing and choosing then work on half-open block ranges.
 */
#include "books/book.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ostream>
#include <sstream>

#include "books/prose.hpp"
#include "disks/plain_text.hpp"
#include "disks/source_error.hpp"
#include "platform/file_descriptor.hpp"
#include "readings/word_count.hpp"

namespace kestrave::books {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// UTF-8 bytes can be where char is signed.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Only text is lowered, so end must be given in lower case.
bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && lower(text.substr(text.size() - end.size())) == end;
}

// What a Markdown text has and a plain one rarely does: a heading line
// ("# Title"), a fenced code block, or a link "[text](address)".
bool looks_like_markdown(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(at, end - at);
    std::size_t hashes = 0;
    while (hashes < line.size() && line[hashes] == '#') ++hashes;
    // "# Title" counts, but "#include" (no blank after the hashes) and a run of seven hashes do
    // not.
    if (hashes >= 1 && hashes <= 6 && hashes < line.size() && line[hashes] == ' ') return true;
    if (line.starts_with("```") || line.starts_with("~~~")) return true;
    const std::size_t link = line.find("](");
    if (link != std::string_view::npos && line.substr(0, link).find('[') != std::string_view::npos) return true;
    // After a last line without a line end this passes the size, which ends the loop.
    at = end + 1;
  }
  return false;
}

// The start of a text in UTF-16 (by its byte order mark, or by the NULs
// beside its first "<"), with each ASCII character as one byte, so that
// its markup can be told; empty for any other text.
std::string utf16_head_as_ascii(std::string_view bytes) {
  std::size_t low = 0;  // which byte of a pair holds an ASCII character
  // The views carry their length because a plain literal would stop at its NUL. In the
  // little-endian pair "<\0" the character comes first (low is 0), in the big-endian one second
  // (low is 1).
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with(std::string_view("<\0", 2))) low = 0;
  else if (bytes.starts_with("\xFE\xFF") || bytes.starts_with(std::string_view("\0<", 2))) low = 1;
  else return {};
  const bool marked = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
  std::string out;
  // An odd byte at the end is left out, and the result stops at 4096 characters, about 8 KB of
  // input.
  for (std::size_t at = marked ? 2 : 0; at + 1 < bytes.size() && out.size() < 4096; at += 2) {
    const char c = bytes[at + low];
    // A pair is ASCII only if its other byte is zero; anything else becomes "?" to hold its place.
    // With FE FF 00 3C, low is 1 and at is 2, so bytes[3] gives "<" and bytes[2] is the zero.
    out += bytes[at + 1 - low] == '\0' && static_cast<unsigned char>(c) < 0x80 ? c : '?';
  }
  return out;
}

// What a reader gives is UTF-8 throughout: a title or a block that is not
// would reach kvdisk's messages and the readings.
void check_prose_is_utf8(std::string_view file, const Book& book) {
  for (const Block& block : book.blocks)
    if (readings_disk::first_non_utf8(block.text)) throw BookError(file, "", "holds text that is not UTF-8");
  for (const Part& part : book.parts)
    if (readings_disk::first_non_utf8(part.title)) throw BookError(file, "", "holds a title that is not UTF-8");
}

// Up to size bytes from the file's start; fewer where it ends sooner.
std::string bytes_at(std::string_view file, int fd, std::size_t size) {
  std::string bytes(size, '\0');
  // A negative result is the errno value with its sign turned, hence the -got given to strerror.
  const long long got = read_at(fd, bytes.data(), size, 0);
  if (got < 0) throw BookError(file, "", std::string("cannot be read (") + std::strerror(static_cast<int>(-got)) + ")");
  bytes.resize(static_cast<std::size_t>(got));
  return bytes;
}

}  // namespace

void require_utf8(std::string_view file, std::string_view where, std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);  // no character of the text
  const auto place = readings_disk::first_non_utf8(bytes);
  if (!place) return;
  // The place goes behind the file name when where is empty, as in "notes.txt:3:7: this is not
  // UTF-8 text", and otherwise behind where.
  const std::string at = ":" + std::to_string(place->line) + ":" + std::to_string(place->column);
  if (where.empty()) throw BookError(std::string(file) + at, "", "this is not UTF-8 text");
  throw BookError(file, std::string(where) + at, "this is not UTF-8 text");
}

std::string_view format_name(Format format) {
  switch (format) {
    case Format::epub: return "EPUB";
    case Format::pdf: return "PDF";
    case Format::html: return "HTML";
    case Format::markdown: return "Markdown";
    case Format::plain: break;
  }
  return "plain text";
}

// The order matters: the archive and PDF signatures come first, then HTML, so an HTML page named
// "x.md" is still read as HTML. Only then do the name and the look of the text decide between
// Markdown and plain text.
Format recognise(std::string_view file_name, std::string_view bytes) {
  if (bytes.starts_with("PK\x03\x04")) return Format::epub;
  // The signature may stand a little way into the file. read_book_file passes exactly these 1024
  // bytes, so a PDF is told the same way from there as from the whole file.
  if (bytes.substr(0, 1024).find("%PDF-") != std::string_view::npos) return Format::pdf;
  const std::string ascii = utf16_head_as_ascii(bytes);
  std::string_view head = ascii.empty() ? bytes.substr(0, 4096) : std::string_view(ascii);
  // The byte order mark goes before the blanks, since is_blank does not know it and the tests
  // below need "<" in front.
  if (head.starts_with("\xEF\xBB\xBF")) head.remove_prefix(3);
  while (!head.empty() && is_blank(head.front())) head.remove_prefix(1);
  const std::string start = lower(head);
  // The second form takes a page that opens with something else in angle brackets, such as an XML
  // declaration or a comment, before its html or body tag.
  if (start.starts_with("<!doctype html") || start.starts_with("<html") ||
      (start.starts_with("<") &&
       (start.find("<html") != std::string::npos || start.find("<body") != std::string::npos)))
    return Format::html;
  if (ends_with(file_name, ".md") || ends_with(file_name, ".markdown") || ends_with(file_name, ".mdown"))
    return Format::markdown;
  if (looks_like_markdown(bytes.substr(0, max_text_bytes))) return Format::markdown;
  return Format::plain;
}

Book read_book(std::string_view file_name, std::string_view bytes) {
  if (bytes.size() > max_book_bytes)
    throw BookError(file_name, "", "larger than " + std::to_string(max_book_bytes >> 20) + " MB, too large for a book");
  Book book;
  switch (recognise(file_name, bytes)) {
    case Format::epub: book = read_epub(file_name, bytes); break;
    case Format::pdf: book = read_pdf(file_name, bytes); break;
    case Format::html: book = read_html(file_name, bytes); break;
    case Format::markdown:
      require_utf8(file_name, "", bytes);
      book = read_markdown(file_name, bytes);
      break;
    case Format::plain:
      require_utf8(file_name, "", bytes);
      book = read_plain(file_name, bytes);
      break;
  }
  if (book.blocks.empty()) throw BookError(file_name, "", "holds no text to read");
  check_prose_is_utf8(file_name, book);
  return book;
}

Book read_book_file(std::string_view file_name, int fd) {
  struct stat status {};
  // Only a regular file has a st_size that tells how much there is to read.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) throw BookError(file_name, "", "not a regular file");
  const auto size = static_cast<std::size_t>(status.st_size);
  // Tested before the read below, which sets aside memory for the whole size.
  if (size > max_book_bytes)
    throw BookError(file_name, "", "larger than " + std::to_string(max_book_bytes >> 20) + " MB, too large for a book");
  // A PDF is read a piece at a time, as poppler needs it: a long one is
  // megabytes, and its pages are read twice at once.
  if (recognise(file_name, bytes_at(file_name, fd, 1024)) != Format::pdf)
    return read_book(file_name, bytes_at(file_name, fd, size));
  // This path does not go through read_book, so the same two closing checks are repeated here.
  Book book = read_pdf_file(file_name, fd);
  if (book.blocks.empty()) throw BookError(file_name, "", "holds no text to read");
  check_prose_is_utf8(file_name, book);
  return book;
}

std::size_t word_count(const Book& book, std::size_t first, std::size_t end) {
  std::size_t words = 0;
  for (std::size_t i = first; i < end && i < book.blocks.size(); ++i) {
    const std::string& text = book.blocks[i].text;
    try {
      readings_disk::Replacements replaced;
      // Each block is counted by itself, so the last word of one never joins the first of the
      // next. If pc_text throws, nothing has been added yet and the fallback counts the block
      // once.
      words += count_words(readings_disk::pc_text("", text, replaced));
    } catch (const readings_disk::SourceError&) {
      // Not UTF-8 after all: count its bytes above ASCII as letters.
      std::string lenient = text;
      for (char& c : lenient)
        if (static_cast<unsigned char>(c) >= 0x80) c = 'a';
      words += count_words(lenient);
    }
  }
  return words;
}

std::string text_of(const Book& book, std::size_t first, std::size_t end) {
  std::ostringstream out;
  write_text(out, book, first, end);
  return out.str();
}

void write_text(std::ostream& out, const Book& book, std::size_t first, std::size_t end) {
  for (std::size_t i = first; i < end && i < book.blocks.size(); ++i) {
    // Compared with first, not 0, so that a range from the middle of the book does not open with
    // an empty line.
    if (i > first) out << "\n";
    out << book.blocks[i].text << "\n";
  }
}

// The result refers into book.parts and holds only as long as that vector is unchanged. Up to six
// digits are a part number, which keeps stoul in range; a title made of so few digits cannot be
// chosen by its name, while a longer run of digits is looked up as a title.
const Part& chosen_part(std::string_view file, const Book& book, std::string_view number_or_title) {
  const bool is_number =
      !number_or_title.empty() && number_or_title.size() <= 6 &&
      std::all_of(number_or_title.begin(), number_or_title.end(), [](char c) { return c >= '0' && c <= '9'; });
  const std::string count = std::to_string(book.parts.size());
  if (is_number) {
    const std::size_t n = std::stoul(std::string(number_or_title));
    if (n < 1 || n > book.parts.size())
      throw BookError(file, "chapter " + std::string(number_or_title),
                      "no such part (the book has 1 to " + count + ")");
    return book.parts[n - 1];
  }
  const std::string wanted = lower(number_or_title);
  const Part* found = nullptr;
  for (const Part& part : book.parts) {
    if (!lower(part.title).starts_with(wanted)) continue;
    // A full match ends the search at once, so the later of two equal titles is never reached.
    if (lower(part.title) == wanted) return part;
    if (found)
      throw BookError(file, "chapter \"" + std::string(number_or_title) + "\"",
                      "begins several titles; give the part's number (kvdisk contents lists them)");
    found = &part;
  }
  if (!found)
    throw BookError(file, "chapter \"" + std::string(number_or_title) + "\"",
                    "no part has that title (kvdisk contents lists them)");
  return *found;
}

// Relies on the blocks standing in page order, since it takes one unbroken run of them.
Part page_range(std::string_view file, const Book& book, int first, int last) {
  const std::string where = "pages " + std::to_string(first) + "-" + std::to_string(last);
  if (book.format != Format::pdf) throw BookError(file, where, "pages are taken from a PDF only; use --chapter");
  if (first < 1 || last < first || last > book.pages)
    throw BookError(file, where, "no such pages (the book has pages 1 to " + std::to_string(book.pages) + ")");
  Part part;
  part.title = where;
  const auto in_range = [&](const Block& b) { return b.page >= first; };
  part.first =
      static_cast<std::size_t>(std::find_if(book.blocks.begin(), book.blocks.end(), in_range) - book.blocks.begin());
  part.end = part.first;
  while (part.end < book.blocks.size() && book.blocks[part.end].page <= last) ++part.end;
  // With text on pages 2 and 5 only, pages 3-4 put first at page 5's block and end does not move,
  // so the empty range is caught here.
  if (part.first == part.end) throw BookError(file, where, "no text on these pages");
  return part;
}

// The builder and the parts every reader shares.

void ProseBuilder::add(std::string_view utf8) {
  // The block keeps the page it began on, even if it runs over to the next.
  if (text_.empty()) block_page_ = page_;
  for (const char c : utf8) {
    if (is_blank(c)) {
      // The last character kept tells whether a blank is due, so pieces may be split anywhere:
      // "one " and then " two" give "one two". Leading blanks are dropped.
      if (!text_.empty() && text_.back() != ' ') text_ += ' ';
    } else {
      text_ += c;
    }
  }
  // Counts the finished blocks and the pending text, so one endless paragraph is stopped before
  // any flush.
  if (total_ + text_.size() > max_text_bytes)
    throw BookError(file_, "",
                    "more than " + std::to_string(max_text_bytes >> 20) + " MB of text, too long for a book");
}

// Kind and level stay as they are, so text added after a flush makes another block of the same
// kind. Pending text that is empty makes no block.
void ProseBuilder::flush() {
  while (!text_.empty() && text_.back() == ' ') text_.pop_back();
  if (!text_.empty()) {
    // Taken before the move below, after which the size of text_ is unspecified.
    total_ += text_.size();
    Block block;
    block.kind = kind_;
    block.level = kind_ == BlockKind::heading ? level_ : 0;
    block.page = block_page_;
    block.text = std::move(text_);
    block.text.shrink_to_fit();  // a long book's blocks hold no spare room
    book_.blocks.push_back(std::move(block));
  }
  // A moved-from string may hold anything, and add relies on text_ being empty to start a block.
  text_.clear();
}

// The flush comes first so that pending text becomes a block and is dropped too. The dropped sizes
// are given back to the total, but book_.parts is not adjusted.
void ProseBuilder::drop_from(std::size_t first) {
  flush();
  while (book_.blocks.size() > first) {
    total_ -= book_.blocks.back().text.size();
    book_.blocks.pop_back();
  }
}

void ProseBuilder::paragraph() {
  flush();
  kind_ = BlockKind::paragraph;
  level_ = 0;
}

// The old block must be flushed before the kind changes, or it would be stored as a heading.
void ProseBuilder::heading(int level) {
  flush();
  kind_ = BlockKind::heading;
  level_ = level;
}

std::string collapsed(std::string_view utf8) {
  std::string out;
  for (const char c : utf8) {
    if (!is_blank(c)) out += c;
    else if (!out.empty() && out.back() != ' ') out += ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Needs the parts in book order with level and first set. In a book of 20 blocks, a chapter at 0,
// its section at 3 and a chapter at 10 get the ends 10, 10 and 20.
void close_parts(Book& book) {
  for (std::size_t i = 0; i < book.parts.size(); ++i) {
    Part& part = book.parts[i];
    part.end = book.blocks.size();
    for (std::size_t j = i + 1; j < book.parts.size(); ++j)
      if (book.parts[j].level <= part.level) {
        // The max gives an empty part, not a backward range, where the next part starts before
        // this one.
        part.end = std::max(part.first, book.parts[j].first);
        break;
      }
  }
}

// Each end is 0 until close_parts fills it in. Blocks before the first heading belong to no part;
// a book without headings gets one part over all its blocks.
void parts_from_headings(Book& book) {
  book.parts.clear();
  for (std::size_t i = 0; i < book.blocks.size(); ++i)
    if (book.blocks[i].kind == BlockKind::heading)
      book.parts.push_back({book.blocks[i].text, book.blocks[i].level, i, 0});
  if (book.parts.empty()) book.parts.push_back({book.title.empty() ? "(the whole text)" : book.title, 1, 0, 0});
  close_parts(book);
}

}  // namespace kestrave::books
