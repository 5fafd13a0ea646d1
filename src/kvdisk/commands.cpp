/*
 * Runs one kvdisk command from its words to an exit status. The parser turns the words into one
 * variant value, the dispatcher hands it to the function for that type, and results go to out
 * while messages go to err. Input that cannot be used is thrown as an exception and becomes a
 * message and a status in the dispatcher; problems found in a student's records are instead
 * collected, so that the results are still written before the problems are named and the status
 * becomes 1.
 */
#include "kvdisk/commands.hpp"

#include <fstream>
#include <ostream>
#include <sstream>

#include "disks/disk_check.hpp"
#include "disks/plain_text.hpp"
#include "disks/source_error.hpp"
#include "kvdisk/book_commands.hpp"
#include "kvdisk/command_line.hpp"
#include "kvdisk/disk_update.hpp"
#include "kvdisk/drive_a_copy.hpp"
#include "kvdisk/new_reading.hpp"
#include "kvdisk/program_links.hpp"
#include "kvdisk/progress_chart.hpp"
#include "kvdisk/progress_export.hpp"
#include "kvdisk/progress_summary.hpp"
#include "kvdisk/quiz_command.hpp"
#include "platform/drives.hpp"
#include "platform/settings.hpp"

namespace kestrave::kvdisk {

namespace fs = std::filesystem;

namespace {

// A text or quiz is a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t max_source_bytes = 1'000'000;

// Derives from std::runtime_error so that the last handler of run_kvdisk catches it, prints its
// text and ends with status 1. The text needs to name the path itself, as nothing is added later
// but the program's name.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Follows links, so a link to a regular file is accepted, while a folder or a device is refused. A
// file of exactly 1,000,000 bytes still passes; an empty one gives empty text, and judging that is
// left to the caller.
SourceText read_source(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw InputError(path + ": no such file");
  // When the size cannot be found, file_size returns the largest value of its type, so such a file
  // is refused here too.
  if (fs::file_size(path, ec) > max_source_bytes) throw InputError(path + ": too large for a reading or a quiz");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // Copying through rdbuf leaves the state of in as the opening left it, so this catches a file
  // that exists but could not be opened, for instance for lack of permission.
  if (!in && !in.eof()) throw InputError(path + ": cannot be read");
  return {path, bytes.str()};
}

// Messages can carry paths and names as the user typed them, so the text goes through both
// conversions before it is written; the prefix and the line end are added outside them.
void say(std::ostream& err, const std::string& message) {
  err << "kvdisk: " << disk_check::printable(readings_disk::utf8_escaped(message)) << "\n";
}

int add_reading(const AddReading& command, const Environment& environment, std::ostream& out) {
  // The text and the quizzes are read and the whole reading is made before prepare_disk runs, so a
  // missing quiz file or a refused text does not leave a newly made disk folder behind.
  const SourceText text = reading_text(command.text, command.choice);
  std::vector<SourceText> quizzes;
  for (const auto& quiz : command.quizzes) quizzes.push_back(read_source(quiz));
  const NewReading reading =
      make_new_reading(command.number, text, quizzes, command.no_quiz ? MadeQuiz::none : MadeQuiz::required);
  prepare_disk(command.disk, environment, out);
  // Nothing is reported until this returns: if it throws, the lines about words and written files
  // are not printed.
  put_reading(command.disk, reading, rename_file, environment.step);
  out << "r" << command.number << ": " << reading.words << " words";
  if (reading.screen_lines > 0) out << ", " << reading.screen_lines << " screen lines";
  out << "; written:";
  for (const auto& [name, bytes] : reading.files) out << " " << name;
  if (reading.quizzes_made) out << " (quizzes made from the text; kvdisk quiz shows them)";
  for (const auto& name : reading.dropped) out << " (" << name << " removed)";
  out << "\n";
  if (!reading.replaced.empty()) out << "r" << command.number << ": " << reading.replaced << "\n";
  return exit_done;
}

int check(const Check& command, const Environment& environment, std::ostream& out) {
  // Links are mended before the check, so the check judges the disk as mended. The lines about
  // mending do not affect the exit status; only problems that remain do.
  if (command.fix)
    for (const auto& line : mend_program_links(command.disk, environment.program_dir))
      out << disk_check::printable(line) << "\n";
  const auto problems = disk_check::check_disk(command.disk, environment.program_dir.string());
  for (const auto& line : problems) out << disk_check::printable(line) << "\n";
  return problems.empty() ? exit_done : exit_input_problem;
}

int export_records(const Export& command, const Environment& environment, std::ostream& out, std::ostream& err) {
  // The settings are read only when no folder was given, so a faulty setting cannot stop an export
  // that names its data folder.
  const std::string data =
      command.data ? *command.data : read_settings(environment.lookup, environment.program_dir.string()).drive_b_dir;
  const StudentProgress progress = read_student_progress(data, command.name);
  // Only CSV has a header; in JSON each row is written by itself, so no records means no output at
  // all.
  if (!command.json) out << csv_header();
  for (const auto& row : progress.rows) out << (command.json ? json_line(row) : csv_line(row));
  for (const auto& problem : progress.problems) say(err, problem);
  return progress.problems.empty() ? exit_done : exit_input_problem;
}

// The whole records of the student for a chart or a summary; the
// problems of the others are named, and make the exit status 1.
struct ReadResults {
  StudentResults results;
  // In order: problems met in reading the records, those met in turning them into results, then
  // one line counting the records left out.
  std::vector<std::string> problems;
};

ReadResults read_results(const std::optional<std::string>& data_option, const std::string& name,
                         const Environment& environment) {
  const std::string data =
      data_option ? *data_option : read_settings(environment.lookup, environment.program_dir.string()).drive_b_dir;
  const StudentProgress progress = read_student_progress(data, name);
  ReadResults read{stored_results(progress), progress.problems};
  read.problems.insert(read.problems.end(), read.results.problems.begin(), read.results.problems.end());
  // With 12 rows and 10 results the message says "2 records left out". The subtraction is
  // unsigned, so it relies on stored_results giving no more results than there are rows.
  const std::size_t left_out = progress.rows.size() - read.results.results.size();
  if (left_out > 0)
    read.problems.push_back(progress.records_file + ": " + std::to_string(left_out) +
                            (left_out == 1 ? " record" : " records") + " left out");
  return read;
}

int plot_chart(const Plot& command, const Environment& environment, std::ostream& out, std::ostream& err) {
  const ReadResults read = read_results(command.data, command.name, environment);
  // The chart is drawn before the line that announces it, so a failure that throws here prints no
  // such line.
  draw_chart(lay_out_chart(read.results), command.out);
  out << command.out << ": a chart of " << read.results.results.size() << " results\n";
  for (const auto& problem : read.problems) say(err, problem);
  return read.problems.empty() ? exit_done : exit_input_problem;
}

int summarise_results(const Summary& command, const Environment& environment, std::ostream& out, std::ostream& err) {
  const ReadResults read = read_results(command.data, command.name, environment);
  const std::vector<KindSummary> kinds = summarise(read.results);
  out << (command.json ? summary_json(kinds) : summary_text(read.results, kinds));
  for (const auto& problem : read.problems) say(err, problem);
  return read.problems.empty() ? exit_done : exit_input_problem;
}

// One line for what is wrong, and where to read how it goes.
int usage_error(const UsageError& error, std::ostream& err) {
  say(err, error.reason);
  // For an error in the quiz command the hint reads 'kvdisk quiz --help'; with no command it reads
  // 'kvdisk --help'.
  err << "Try 'kvdisk " << (error.command.empty() ? "" : error.command + " ") << "--help' for more information.\n";
  return exit_usage;
}

}  // namespace

// An existing folder takes a reading only if it is a readings disk; a
// folder that is not there is made as a copy of the installed drive A.
void prepare_disk(const std::string& disk, const Environment& environment, std::ostream& out) {
  std::error_code ec;
  // exists follows links and is false for a link whose target is gone, so the link itself is
  // tested as well: such a link gets no copy and is refused below as not a folder. The trailing
  // slash is taken off because with it the system would look through the link. If copy_drive_a
  // returns false, the tests for an existing folder decide.
  if (!fs::exists(disk, ec) && !fs::is_symlink(without_trailing_slash(disk), ec) &&
      copy_drive_a(installed_drive_a(environment.program_dir), disk, environment.step)) {
    out << "made " << disk << " as a copy of the installed drive A\n";
    return;
  }
  if (!fs::is_directory(disk, ec)) throw InputError(disk + ": not a folder");
  Drives drives(disk, disk);
  // The file kvrx2 is what marks a folder as a readings disk; without it the folder is refused
  // before anything is written to it.
  if (!drives.exists("kvrx2"))
    throw InputError(disk +
                     ": not a readings disk (no kvrx2); name a folder that does not exist to make a new drive A");
}

int run_kvdisk(const std::vector<std::string>& args, const Environment& environment, std::ostream& out,
               std::ostream& err) {
  // Wrong words come back as a UsageError value, not as an exception, so parsing stands outside
  // the try.
  const Command command = parse_command_line(args);
  try {
    if (const auto* c = std::get_if<AddReading>(&command)) return add_reading(*c, environment, out);
    if (const auto* c = std::get_if<Check>(&command)) return check(*c, environment, out);
    if (const auto* c = std::get_if<Export>(&command)) return export_records(*c, environment, out, err);
    if (const auto* c = std::get_if<Plot>(&command)) return plot_chart(*c, environment, out, err);
    if (const auto* c = std::get_if<Summary>(&command)) return summarise_results(*c, environment, out, err);
    if (const auto* c = std::get_if<Contents>(&command)) return contents(*c, out);
    if (const auto* c = std::get_if<ShowText>(&command)) return show_text(*c, out);
    if (const auto* c = std::get_if<AddBook>(&command)) return add_book(*c, environment, out);
    if (const auto* c = std::get_if<NextPart>(&command)) return next_part(*c, out, rename_file, environment.step);
    if (const auto* c = std::get_if<BackPart>(&command)) return back_part(*c, out);
    if (const auto* c = std::get_if<ListBooks>(&command)) return list_books(*c, out);
    if (const auto* c = std::get_if<ShowQuiz>(&command)) return show_quizzes(*c, out);
    if (const auto* c = std::get_if<Help>(&command)) {
      out << (c->command.empty() ? std::string(usage_text) : command_help(c->command));
      return exit_done;
    }
    if (std::holds_alternative<Version>(command)) {
      out << "kvdisk (Kestrave) " << KESTRAVE_VERSION << "\n";
      return exit_done;
    }
    // UsageError is the one alternative left after the tests above. A new command type needs its
    // own branch before this line, or std::get throws bad_variant_access, which no handler below
    // catches.
    return usage_error(std::get<UsageError>(command), err);
  } catch (const readings_disk::SourceError& error) {
    say(err, error.what());
  } catch (const SettingError& error) {
    say(err, error.what());
    // A wrong setting counts as a usage error, status 2; the other two handlers go on to the
    // return of status 1 at the end.
    return exit_usage;
  } catch (const std::runtime_error& error) {  // InputError, DiskWriteError, ExportError, BookError, a file system's
    say(err, error.what());
  }
  return exit_input_problem;
}

}  // namespace kestrave::kvdisk
