/*
 * Turns the program's arguments into one Command value, or into a UsageError that holds the first
 * fault found. parse_command_line answers help and version itself, hands the book commands to
 * parse_book_command and looks the others up in a table of small parsers. These walk the arguments
 * through an Arguments cursor, gather options and operands as text, and only then check and
 * convert them, so that options may come in any order. The usage text serves twice: command_help
 * cuts the help of a single command out of it, and so depends on how its lines are indented.
 */
#include "kvdisk/command_line.hpp"

#include <functional>
#include <map>
#include <sstream>

#include "kvdisk/progress_chart.hpp"

namespace kestrave::kvdisk {

// command_help reads this layout, so keep it when editing: a call starts with "Usage: " or seven
// blanks and stays on one line, a description starts with two blanks and the command's name, its
// further lines are indented deeper, and an empty line ends the descriptions.
const char* const usage_text =
    "Usage: kvdisk add-reading --disk DIR --number N [--quiz1 FILE] [--quiz2 FILE] [--no-quiz] [--chapter N|TITLE]"
    " [--pages A-B] TEXT\n"
    "       kvdisk contents BOOK\n"
    "       kvdisk text [--chapter N|TITLE] [--pages A-B] BOOK\n"
    "       kvdisk add-book --disk DIR [--words MIN-MAX] BOOK\n"
    "       kvdisk next --disk DIR --number N [--no-quiz] [BOOK]\n"
    "       kvdisk next --disk DIR --again [--no-quiz] [BOOK]\n"
    "       kvdisk back --disk DIR [BOOK]\n"
    "       kvdisk quiz --disk DIR [--quiz 1|2] N\n"
    "       kvdisk books --disk DIR\n"
    "       kvdisk check [--fix] DIR\n"
    "       kvdisk export [--data DIR] [--json] NAME\n"
    "       kvdisk plot [--data DIR] NAME --out FILE\n"
    "       kvdisk summary [--data DIR] [--json] NAME\n"
    "       kvdisk --help | -h | --version\n"
    "       kvdisk COMMAND --help | -h\n"
    "\n"
    "  add-reading  makes TEXT (UTF-8, paragraphs set apart by empty lines) reading N\n"
    "               of the drive-A folder DIR, with its quizzes: the files given,\n"
    "               or two made from TEXT's own sentences (--no-quiz: none, the\n"
    "               student rates the reading); DIR is made as a copy of the\n"
    "               installed drive A if it does not exist. N 1-10 are\n"
    "               read on the screen, 11-20 on paper (printed from DIR/rN.txt).\n"
    "               TEXT may be a book (EPUB, PDF with text, HTML, Markdown, plain\n"
    "               text): all of it, or one part.\n"
    "  contents     lists the parts of BOOK (chapters, sections, a PDF's outline or\n"
    "               pages) with their numbers for --chapter and their words\n"
    "  text         prints the prose of BOOK, or of one part, as add-reading takes it\n"
    "  add-book     keeps a bookmark for BOOK on the drive-A folder DIR, at its start\n"
    "  next         makes the next part of the book (of MIN-MAX words, 600-1500) into\n"
    "               reading N of DIR, with two quizzes made from it (--no-quiz:\n"
    "               none), and moves its bookmark on; with --again, makes the\n"
    "               current part again, into its own reading\n"
    "  back         moves the bookmark of the book one part back\n"
    "  quiz         prints the quizzes of reading N of DIR with their right answers,\n"
    "               in the form --quiz1 FILE takes back (--quiz K: that one alone)\n"
    "  books        lists the books of DIR: where the student is, and which reading\n"
    "               holds the current part\n"
    "  check        checks the program and readings disk files of a drive-A folder;\n"
    "               --fix first makes its KVTRAIN.EXE and KVREPT.EXE links to the\n"
    "               installed programs again (as a copy of the folder may need)\n"
    "  export       prints the progress records of the student NAME as CSV (or JSON\n"
    "               lines); DIR is the data folder (default: the trainer's drive B)\n"
    "  plot         draws a chart of the student's results into FILE (png, svg, pdf)\n"
    "  summary      prints each kind's first, latest and best results, and the trend\n"
    "\n"
    "Exit status: 0 done, 1 a problem in the input, 2 a usage error.\n";

namespace {

// The arguments after the command, in order.
class Arguments {
 public:
  // Keeps a reference to the caller's vector, which must outlive it. A copy has its own position,
  // so a parser that takes its Arguments by value does not move the caller's.
  Arguments(const std::vector<std::string>& args, std::size_t from) : args_(args), pos_(from) {}

  bool done() const { return pos_ >= args_.size(); }
  // Call only when done() is false, as nothing is checked here; value() is the form that copes
  // with the end.
  const std::string& next() { return args_[pos_++]; }
  // The next argument is taken as the value whatever it looks like: in "--disk --number 3" the
  // folder is "--number" and 3 is left as an operand. Nothing comes back only at the end of the
  // arguments.
  std::optional<std::string> value() {
    if (done()) return std::nullopt;
    return next();
  }

 private:
  const std::vector<std::string>& args_;
  std::size_t pos_;
};

bool asks_for_help(const std::string& arg) { return arg == "--help" || arg == "-h"; }

// A number from 1 to 20, or nothing. The length and the digits are checked before std::stoi, so it
// can neither throw nor overflow: "07" gives 7, while "0", "21", "+5" and "100" are turned down.
std::optional<int> reading_number(const std::string& text) {
  if (text.empty() || text.size() > 2) return std::nullopt;
  for (const char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  const int n = std::stoi(text);
  if (n < 1 || n > 20) return std::nullopt;
  return n;
}

// The options and operands after a command: each valued option's value
// in its place, each flag set, the rest operands; the first fault as a
// usage message.
std::optional<std::string> read_options(Arguments& args,
                                        const std::map<std::string, std::optional<std::string>*>& valued,
                                        const std::map<std::string, bool*>& flags, std::vector<std::string>& operands) {
  // The maps lead from an option's name to the caller's own variable, which is filled in place. An
  // option given twice keeps its later value, and operands may stand between options. On a fault,
  // what was read before it stays set, so callers return the error at once.
  while (!args.done()) {
    const std::string arg = args.next();
    if (const auto option = valued.find(arg); option != valued.end()) {
      *option->second = args.value();
      if (!*option->second) return arg + " needs a value";
    } else if (const auto flag = flags.find(arg); flag != flags.end()) {
      *flag->second = true;
    } else if (arg.starts_with("--")) {
      return unrecognized(arg);
    } else {
      // Only two dashes mark an option here, so a word such as "-x" counts as an operand.
      operands.push_back(arg);
    }
  }
  return std::nullopt;
}

// The options are gathered as text first and checked afterwards, so with several faults the order
// of the checks, not of the arguments, decides which one is reported.
Command add_reading(Arguments args) {
  AddReading command;
  std::optional<std::string> quiz1;
  std::optional<std::string> quiz2;
  std::optional<std::string> number;
  std::optional<std::string> disk;
  std::optional<std::string> chapter;
  std::optional<std::string> pages;
  std::vector<std::string> operands;
  if (auto error = read_options(args,
                                {{"--disk", &disk},
                                 {"--number", &number},
                                 {"--quiz1", &quiz1},
                                 {"--quiz2", &quiz2},
                                 {"--chapter", &chapter},
                                 {"--pages", &pages}},
                                {{"--no-quiz", &command.no_quiz}}, operands))
    return UsageError{*error};
  // An empty folder, as from an unset shell variable in quotes, is treated like a missing one.
  if (!disk || disk->empty()) return UsageError{"add-reading needs --disk DIR"};
  command.disk = *disk;
  if (!number) return UsageError{"add-reading needs --number N"};
  const auto n = reading_number(*number);
  if (!n) return UsageError{"the reading number must be 1 to 20, not \"" + *number + "\""};
  command.number = *n;
  if (operands.size() != 1) return UsageError{"add-reading takes one TEXT file"};
  command.text = operands.front();
  // The list holds the files that were given, the first quiz before the second; with neither
  // option it stays empty.
  if (quiz1) command.quizzes.push_back(*quiz1);
  if (quiz2) command.quizzes.push_back(*quiz2);
  if (chapter && pages) return UsageError{"--chapter and --pages cannot go together"};
  command.choice.chapter = chapter;
  if (pages) {
    // An empty result means that the text could not be read as a range, which is told apart from
    // --pages not being given by the test around it.
    command.choice.pages = page_range_value(*pages);
    if (!command.choice.pages)
      return UsageError{"--pages takes A-B, the first and the last page, not \"" + *pages + "\""};
  }
  // Tests the list of quizzes, so it has to come after the lines that fill it.
  if (command.no_quiz && !command.quizzes.empty()) return UsageError{"--no-quiz and a quiz cannot go together"};
  return command;
}

Command show_quiz(Arguments args) {
  ShowQuiz command;
  std::optional<std::string> disk;
  std::optional<std::string> quiz;
  std::vector<std::string> operands;
  if (auto error = read_options(args, {{"--disk", &disk}, {"--quiz", &quiz}}, {}, operands)) return UsageError{*error};
  if (!disk || disk->empty()) return UsageError{"quiz needs --disk DIR"};
  command.disk = *disk;
  if (operands.size() != 1) return UsageError{"quiz takes one reading number"};
  const auto n = reading_number(operands.front());
  if (!n) return UsageError{"the reading number must be 1 to 20, not \"" + operands.front() + "\""};
  command.number = *n;
  // Without --quiz the field keeps the value that ShowQuiz starts with. The text is compared as a
  // whole, so "01" is refused although it would be a number.
  if (quiz) {
    if (*quiz != "1" && *quiz != "2") return UsageError{"--quiz takes 1 or 2, not \"" + *quiz + "\""};
    command.quiz = *quiz == "1" ? 1 : 2;
  }
  return command;
}

Command check(Arguments args) {
  std::vector<std::string> operands;
  bool fix = false;
  if (auto error = read_options(args, {}, {{"--fix", &fix}}, operands)) return UsageError{*error};
  if (operands.size() != 1) return UsageError{"check takes one folder"};
  return Check{operands.front(), fix};
}

Command export_records(Arguments args) {
  Export command;
  std::vector<std::string> operands;
  while (!args.done()) {
    const std::string arg = args.next();
    if (arg == "--json") {
      command.json = true;
    } else if (arg == "--data") {
      // Stays empty when --data is not given, which is how the default folder is told from a
      // chosen one.
      command.data = args.value();
      if (!command.data) return UsageError{"--data needs a folder"};
    } else if (arg.starts_with("--")) {
      return UsageError{unrecognized(arg)};
    } else {
      operands.push_back(arg);
    }
  }
  // A name of two words without quotes arrives as two operands, hence the hint in the message.
  if (operands.size() != 1 || operands.front().empty())
    return UsageError{"export takes one student name (in quotes if it holds blanks)"};
  command.name = operands.front();
  return command;
}

// plot and summary: [--data DIR], one NAME, and their own options.
struct StudentOperands {
  std::optional<std::string> data;
  std::string name;
};

// Reads what plot and summary have in common. A command passes its own valued options in the map,
// and a null json if it has no --json, which is then reported as unrecognized like any other
// unknown option.
std::optional<std::string> student_operands(Arguments& args, const char* command,
                                            const std::map<std::string, std::optional<std::string>*>& valued,
                                            bool* json, StudentOperands& out) {
  std::vector<std::string> operands;
  while (!args.done()) {
    const std::string arg = args.next();
    const auto option = valued.find(arg);
    if (arg == "--data") {
      out.data = args.value();
      if (!out.data) return "--data needs a folder";
    } else if (option != valued.end()) {
      *option->second = args.value();
      if (!*option->second) return arg + " needs a file";
    } else if (json && arg == "--json") {
      *json = true;
    } else if (arg.starts_with("--")) {
      return unrecognized(arg);
    } else {
      operands.push_back(arg);
    }
  }
  if (operands.size() != 1 || operands.front().empty())
    return std::string(command) + " takes one student name (in quotes if it holds blanks)";
  out.name = operands.front();
  return std::nullopt;
}

Command plot(Arguments args) {
  StudentOperands student;
  std::optional<std::string> out;
  if (auto error = student_operands(args, "plot", {{"--out", &out}}, nullptr, student)) return UsageError{*error};
  if (!out || out->empty()) return UsageError{"plot needs --out FILE (.png, .svg or .pdf)"};
  // A file name with the wrong extension is refused while the arguments are read. draw_chart makes
  // the same test through format_of, so the two agree on what is allowed.
  if (auto refused = refused_chart_file(*out)) return UsageError{*refused};
  return Plot{student.data, student.name, *out};
}

Command summary(Arguments args) {
  StudentOperands student;
  bool json = false;
  if (auto error = student_operands(args, "summary", {}, &json, student)) return UsageError{*error};
  return Summary{student.data, student.name, json};
}

}  // namespace

std::string unrecognized(const std::string& option) { return "unrecognized option '" + option + "'"; }

// Expects the arguments without the program's name, so the first one is the command. --help and
// --version in its place must stand alone: "--version x" is a usage error.
Command parse_command_line(const std::vector<std::string>& args) {
  if (args.empty()) return UsageError{"no command given"};
  const std::string& first = args.front();
  if (asks_for_help(first) || first == "--version") {
    if (args.size() > 1) return UsageError{"extra operand '" + args[1] + "'"};
    if (first == "--version") return Version{};
    return Help{};
  }
  const std::map<std::string, std::function<Command(Arguments)>> commands = {
      {"add-reading", add_reading}, {"check", check},    {"export", export_records}, {"plot", plot},
      {"summary", summary},         {"quiz", show_quiz},
  };
  // Book commands are taken out before the table is searched, so a name that is_book_command
  // accepts would never reach an entry there.
  if (is_book_command(first)) {
    // A request for help anywhere after the command wins before anything is parsed, even where an
    // option's value would stand: "plot --out -h" shows the help of plot.
    for (std::size_t i = 1; i < args.size(); ++i)
      if (asks_for_help(args[i])) return Help{first};
    Command parsed = parse_book_command(first, std::vector<std::string>(args.begin() + 1, args.end()));
    // The parsers leave the command's name out of their errors; it is filled in here, and in the
    // same way after the table's parsers below.
    if (auto* error = std::get_if<UsageError>(&parsed)) error->command = first;
    return parsed;
  }
  const auto command = commands.find(first);
  if (command == commands.end()) {
    if (first.starts_with("-")) return UsageError{unrecognized(first)};
    return UsageError{"unknown command '" + first + "'"};
  }
  for (std::size_t i = 1; i < args.size(); ++i)
    if (asks_for_help(args[i])) return Help{first};
  Command parsed = command->second(Arguments(args, 1));
  if (auto* error = std::get_if<UsageError>(&parsed)) error->command = first;
  return parsed;
}

std::string command_help(const std::string& name) {
  // The command's lines of the usage text: its usage and what it does.
  std::istringstream text(usage_text);
  std::string line;
  std::string usage;
  std::string about;
  std::string exit_status;
  bool its_own = false;
  while (std::getline(text, line)) {
    // The blank after the name keeps one command from matching a longer name that begins like it.
    // A command may have several calls, as next has two, and each becomes a "Usage: " line of its
    // own without the indentation.
    const auto call = line.find("kvdisk " + name + " ");
    if (call != std::string::npos && (line.starts_with("Usage: ") || line.starts_with("       ")))
      usage += "Usage: " + line.substr(call) + "\n";
    // Exactly two blanks open a command's description and decide whether it is the one wanted;
    // lines indented deeper leave the answer as it is and so follow their command. For "back", its
    // own line turns the copying on and the line of quiz turns it off.
    if (line.size() > 2 && line.starts_with("  ") && line[2] != ' ') its_own = line.substr(2).starts_with(name + " ");
    else if (line.empty()) its_own = false;
    if (its_own) about += line + "\n";
    if (line.starts_with("Exit status")) exit_status = line + "\n";
  }
  // For a name the usage text does not have, only the empty lines and the exit status are left.
  return usage + "\n" + about + "\n" + exit_status;
}

}  // namespace kestrave::kvdisk
