// The command line of the book commands: contents, text, add-book, next,
// back and books.
#include <algorithm>
#include <charconv>
#include <map>

#include "kvdisk/command_line.hpp"

namespace kestrave::kvdisk {

namespace {

// Digits only, so a sign, a blank or a point is refused. Seven characters at most keep the value
// below ten million, which fits a long, so the result of from_chars needs no test. Leading zeros
// count towards the seven: "0000012" is 12, "00000012" is refused.
std::optional<long> whole(std::string_view text, long least, long most) {
  if (text.empty() || text.size() > 7 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value < least || value > most) return std::nullopt;
  return value;
}

// "A-B" (or "A" alone for one) of whole numbers, A at most B.
std::optional<std::pair<long, long>> range(const std::string& text, long least, long most) {
  const std::size_t dash = text.find('-');
  const auto first = whole(std::string_view(text).substr(0, dash), least, most);
  // Without a dash, find gives npos, the first substr takes the whole text, and that number serves
  // as both ends. The split is at the first dash, so "3-5-7" leaves "5-7" as the second number and
  // is refused, as is "12-" with nothing after the dash.
  const auto last = dash == std::string::npos ? first : whole(std::string_view(text).substr(dash + 1), least, most);
  if (!first || !last || *last < *first) return std::nullopt;
  return std::pair{*first, *last};
}

// The keys of values keep their leading dashes, as in "--disk". A flag is stored with an empty
// text, so its presence in the map is what counts.
struct Words {
  std::vector<std::string> operands;
  std::map<std::string, std::string> values;
};

// The options that take a value and the flags (given as an empty value),
// the rest as operands; a usage error for an option the command does not know.
std::variant<Words, UsageError> split(const std::vector<std::string>& args, const std::vector<std::string>& options,
                                      const std::vector<std::string>& flags) {
  Words words;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Only a double dash marks an option; a word such as "-x" is an operand.
    if (!arg.starts_with("--")) {
      words.operands.push_back(arg);
      continue;
    }
    if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
      words.values[arg] = "";
      continue;
    }
    if (std::find(options.begin(), options.end(), arg) == options.end()) return UsageError{unrecognized(arg)};
    if (i + 1 >= args.size()) return UsageError{arg + " needs a value"};
    // The next word is taken as the value whatever it looks like, and the increment keeps it from
    // being read again as an operand. An option given twice keeps its last value.
    words.values[arg] = args[++i];
  }
  return words;
}

// Nothing means the option was not given; an empty text means a flag, or an option given an empty
// value. Callers rely on that difference.
std::optional<std::string> value(const Words& w, const std::string& option) {
  const auto found = w.values.find(option);
  if (found == w.values.end()) return std::nullopt;
  return found->second;
}

// Giving neither option is accepted and leaves both fields unset. The clash of the two is tested
// before either value is judged, so an empty --chapter beside --pages is reported as the clash.
std::variant<BookChoice, UsageError> choice_of(const Words& w) {
  BookChoice choice;
  choice.chapter = value(w, "--chapter");
  if (const auto pages = value(w, "--pages")) {
    if (choice.chapter) return UsageError{"--chapter and --pages cannot go together"};
    choice.pages = page_range_value(*pages);
    if (!choice.pages) return UsageError{"--pages takes A-B, the first and the last page, not \"" + *pages + "\""};
  }
  if (choice.chapter && choice.chapter->empty()) return UsageError{"--chapter needs a number or a title"};
  return choice;
}

// An empty directory counts as none given, so both cases end in the caller's "needs --disk DIR".
std::optional<std::string> disk_of(const Words& w) {
  auto disk = value(w, "--disk");
  if (disk && disk->empty()) return std::nullopt;
  return disk;
}

}  // namespace

// A single number is a range of one page: "12" becomes 12 to 12. The upper limit keeps both ends
// within an int.
std::optional<PageRange> page_range_value(const std::string& text) {
  const auto r = range(text, 1, 1'000'000);
  if (!r) return std::nullopt;
  return PageRange{static_cast<int>(r->first), static_cast<int>(r->second)};
}

std::optional<WordRange> word_range_value(const std::string& text) {
  const auto r = range(text, 50, 100'000);
  // range would take a lone number, so the dash is asked for here: "300" is refused, "300-300"
  // passes, and "40-100" fails because 40 is below the least of 50.
  if (!r || text.find('-') == std::string::npos) return std::nullopt;
  return WordRange{static_cast<std::size_t>(r->first), static_cast<std::size_t>(r->second)};
}

bool is_book_command(const std::string& name) {
  return name == "contents" || name == "text" || name == "add-book" || name == "next" || name == "back" ||
         name == "books";
}

// Expects a name that is_book_command accepts. The options are chosen by name first, so that split
// can refuse one that belongs to another command; contents has none, and any word beginning with
// "--" is an error there. Each command then returns from its own branch, which leaves next for the
// end.
Command parse_book_command(const std::string& name, const std::vector<std::string>& args) {
  std::vector<std::string> options;
  if (name == "text") options = {"--chapter", "--pages"};
  if (name == "add-book") options = {"--disk", "--words"};
  if (name == "next") options = {"--disk", "--number"};
  if (name == "books" || name == "back") options = {"--disk"};
  const std::vector<std::string> flags =
      name == "next" ? std::vector<std::string>{"--again", "--no-quiz"} : std::vector<std::string>{};
  const auto parsed = split(args, options, flags);
  if (const auto* error = std::get_if<UsageError>(&parsed)) return *error;
  const Words& w = std::get<Words>(parsed);

  if (name == "contents" || name == "text") {
    if (w.operands.size() != 1) return UsageError{name + " takes one BOOK file"};
    if (name == "contents") return Contents{w.operands.front()};
    const auto choice = choice_of(w);
    if (const auto* error = std::get_if<UsageError>(&choice)) return *error;
    return ShowText{w.operands.front(), std::get<BookChoice>(choice)};
  }
  // contents and text have returned by now; every command from here on works on a disk.
  const auto disk = disk_of(w);
  if (!disk) return UsageError{name + " needs --disk DIR"};
  if (name == "books") {
    if (!w.operands.empty()) return UsageError{"books takes no operand"};
    return ListBooks{*disk};
  }
  if (name == "add-book") {
    if (w.operands.size() != 1) return UsageError{"add-book takes one BOOK file"};
    // The word range keeps its initial value unless --words replaces it below.
    AddBook command{*disk, w.operands.front(), {}};
    if (const auto words = value(w, "--words")) {
      const auto range_given = word_range_value(*words);
      if (!range_given) return UsageError{"--words takes MIN-MAX, from 50 words, not \"" + *words + "\""};
      command.words = *range_given;
    }
    return command;
  }
  if (name == "back") {
    if (w.operands.size() > 1) return UsageError{"back takes at most one BOOK"};
    return BackPart{*disk, w.operands.empty() ? std::nullopt : std::optional{w.operands.front()}};
  }
  NextPart command;
  command.disk = *disk;
  command.again = value(w, "--again").has_value();
  command.no_quiz = value(w, "--no-quiz").has_value();
  const auto number = value(w, "--number");
  // Exactly one of --again and --number must be given: this test refuses both together, the next
  // one refuses neither. With --again alone, command.number keeps its initial value.
  if (command.again && number)
    return UsageError{"next --again makes the part into the reading that holds it; it takes no --number"};
  if (!number && !command.again) return UsageError{"next needs --number N (or --again)"};
  if (number) {
    const auto n = whole(*number, 1, 20);
    if (!n) return UsageError{"the reading number must be 1 to 20, not \"" + *number + "\""};
    command.number = static_cast<int>(*n);
  }
  if (w.operands.size() > 1) return UsageError{"next takes at most one BOOK"};
  if (!w.operands.empty()) command.book = w.operands.front();
  return command;
}

}  // namespace kestrave::kvdisk
