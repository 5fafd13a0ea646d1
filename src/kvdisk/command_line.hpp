// kvdisk's command line: the three commands and their options, or what is
// wrong with them (a usage error, exit status 2).
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kvdisk/book_options.hpp"

namespace kestrave::kvdisk {

struct AddReading {
  std::string disk;
  int number = 0;
  std::string text;
  std::vector<std::string> quizzes;  // --quiz1, --quiz2 as given
  bool no_quiz = false;
  BookChoice choice;  // a part of a book
};

struct Check {
  std::string disk;
  bool fix = false;  // the program names made links to the installed programs first
};

struct Export {
  std::optional<std::string> data;
  std::string name;
  bool json = false;
};

struct Plot {
  std::optional<std::string> data;
  std::string name;
  std::string out;
};

struct Summary {
  std::optional<std::string> data;
  std::string name;
  bool json = false;
};

struct ShowQuiz {
  std::string disk;
  int number = 0;
  std::optional<int> quiz;  // both when not given
};

struct Help {
  std::string command;  // empty for the whole usage
};
struct Version {};

struct UsageError {
  std::string reason;
  std::string command = {};  // the command it is in, if any, for the hint
};

using Command = std::variant<AddReading, Check, Export, Plot, Summary, Help, Version, UsageError, Contents, ShowText,
                             AddBook, NextPart, BackPart, ListBooks, ShowQuiz>;

Command parse_command_line(const std::vector<std::string>& args);

// The book commands' words after the command's name (book_command_line.cpp),
// and the values of --chapter, --pages and --words.
Command parse_book_command(const std::string& name, const std::vector<std::string>& args);
std::optional<PageRange> page_range_value(const std::string& text);
std::optional<WordRange> word_range_value(const std::string& text);
bool is_book_command(const std::string& name);
// "unrecognized option '--x'": every command's word for an option it does not know.
std::string unrecognized(const std::string& option);

extern const char* const usage_text;

// The usage of one command and what it does: its part of the usage text.
std::string command_help(const std::string& name);

}  // namespace kestrave::kvdisk
