// kvdisk's commands for a student's own books, as the command line gives
// them: the contents of a book, its prose, and a book read part by part
// with a bookmark on drive A's folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace kestrave::kvdisk {

struct PageRange {
  int first = 0;
  int last = 0;
};

// The words a part made by next holds: it ends at the first paragraph end
// from least on, and never holds more than most.
struct WordRange {
  std::size_t least = 600;
  std::size_t most = 1500;
};

// Which part of a book: a chapter by number or title, or PDF pages.
struct BookChoice {
  std::optional<std::string> chapter;
  std::optional<PageRange> pages;
};

struct Contents {
  std::string book;
};

struct ShowText {
  std::string book;
  BookChoice choice;
};

struct AddBook {
  std::string disk;
  std::string book;
  WordRange words;
};

struct NextPart {
  std::string disk;
  int number = 0;                   // 0 with again: the number of the reading that holds the part
  std::optional<std::string> book;  // its number in the list of books, or its file
  bool again = false;               // the current part made again, not the next one
  bool no_quiz = false;             // self-rated, no quizzes made from the part
};

// The bookmark moved one part back.
struct BackPart {
  std::string disk;
  std::optional<std::string> book;
};

struct ListBooks {
  std::string disk;
};

}  // namespace kestrave::kvdisk
