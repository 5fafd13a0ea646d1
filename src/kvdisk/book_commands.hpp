// kvdisk's commands for a student's own books: the text a reading is made
// from (a plain text, or a book's prose, whole or one part), a book's
// contents and prose, and a book read part by part: add-book keeps its
// bookmark, next makes its next part (or its current part again) into a
// reading with its quizzes, back moves the bookmark a part back, books shows
// where the student is in each.
#pragma once

#include <iosfwd>
#include <string>

#include "books/book.hpp"
#include "kvdisk/bookmarks.hpp"
#include "kvdisk/commands.hpp"
#include "kvdisk/disk_update.hpp"
#include "kvdisk/new_reading.hpp"

namespace kestrave::kvdisk {

// The text add-reading makes its reading of. A plain text without a part
// chosen is taken as it is (at most a megabyte); anything else is read as
// a book and gives its prose, named for errors by the file and the part
// ("book.epub, chapter 3"). Throws books::BookError and InputError-like
// std::runtime_errors naming the file.
SourceText reading_text(const std::string& path, const BookChoice& choice);

int contents(const Contents& command, std::ostream& out);
int show_text(const ShowText& command, std::ostream& out);
int add_book(const AddBook& command, const Environment& environment, std::ostream& out);
// The reading's files and the moved bookmark are put on the disk in one
// change, whole or not at all (put_reading, through move and step): a run
// that stops before the change is decided leaves the reading and the
// bookmark as they were, one stopped after it is finished by the next.
int next_part(const NextPart& command, std::ostream& out, const FileMove& move = rename_file,
              const SwitchStep& step = {});
// Moves the bookmark one part back (step_back); the readings stay as they are.
int back_part(const BackPart& command, std::ostream& out);
int list_books(const ListBooks& command, std::ostream& out);

// The next part from a place: whole paragraphs up to the first paragraph
// end at or after words.least, never more than words.most (a paragraph
// longer than that is cut after a sentence); a heading is never its last
// block. Empty when the book is at its end.
struct PartCut {
  BookPlace from;
  BookPlace to;
  std::string text;
};
PartCut cut_part(const books::Book& book, BookPlace from, WordRange words);

// The words of the book before a place.
std::size_t words_before(const books::Book& book, BookPlace place);

}  // namespace kestrave::kvdisk
