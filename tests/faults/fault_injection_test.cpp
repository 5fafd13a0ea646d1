// Faults of the drives and the printer at every point where either program
// writes or prints. Each case runs the point's keys twice on the fake
// machine: once with no fault (what it writes there is each file's new
// version) and once with the fault. With the fault the program shows the
// error screen of the fault and goes on; the trainer's run state holds only
// what the disk holds; every file of the data disk is its old version or
// its new one, whole, and no temporary file is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keys.hpp"
#include "readings/reading_report.hpp"
#include "readings/report_preparation.hpp"
#include "report/view_run.hpp"
#include "student/student_file.hpp"
#include "support/outside_file.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

namespace fs = std::filesystem;
using namespace kestrave::testing;
using report_testing::ReportMachine;
using report_testing::ViewRun;

enum class Fault {
  none,
  disk_full,
  write_protected,
  no_disk,        // the disk taken out as the write starts
  folder_gone,    // the disk taken out between the drive's check and the open
  file_vanishes,  // a file removed between the check and the open
  device_timeout,
  out_of_paper,
  device_unavailable,
};

// Where a disk fault strikes: the n-th read or write of a file since the
// program started (its start-up reads and rewrites the hand-off file).
struct Strike {
  std::string file;
  bool writing = true;
  int occurrence = 1;
};

enum class Program { trainer, report };

struct Point {
  const char* name;
  Program program;
  std::function<void(FakeMachine&)> keys;
  Strike disk_strike;                     // of the faults of the disk but a vanishing file
  Strike vanish_strike;                   // of the vanishing file
  std::optional<ExerciseKind> kind = {};  // the report kind a store handler prepares
};

enum class State { old_version, new_version, gone };

struct Case {
  Fault fault;
  const char* point;
  int col;                             // of the message on row 12; 0: no error screen
  const char* message;                 // the message of the error screen
  std::map<std::string, State> files;  // the others hold their old version
};

// The data disk before the command: JO SMITH handed over with two records,
// and NAM, an earlier student that the initialisation replaces.
const std::string handed_back = record_file("\"DATA\"\r\n\"b:JO-\"\r\n");
const std::string nothing_pending = record_file("\"DATA\"\r\n\"-+0000+-\"\r\n");
const std::string two_records = "07-04-85C   1 300 250 200 1  8007-04-85D   1**** 240****SR  80";

std::string student_with_records(const std::string& name) {
  std::string file = fresh_student_file(name, "01/05/84");
  file.replace(file.find(",1,"), 3, ",3,");
  return file;
}

void put_data_disk(FakeMachine& m) {
  m.put_file('B', "KVRXD", handed_back);
  m.put_file('B', "JO-", student_with_records("JO SMITH"));
  m.put_file('B', "JO-.DAT", two_records);
  m.put_file('B', "NAM", student_with_records("NAME"));
  m.put_file('B', "NAM.DAT", two_records);
}

// The files as they stand once the program has taken JO SMITH over (the
// trainer's start-up leaves the no-file value in the hand-off file).
std::map<std::string, std::string> old_files(bool trainer) {
  return {{"KVRXD", trainer ? nothing_pending : handed_back},
          {"JO-", student_with_records("JO SMITH")},
          {"JO-.DAT", two_records},
          {"NAM", student_with_records("NAME")},
          {"NAM.DAT", two_records}};
}

std::map<std::string, std::string> files_in(const std::string& folder) {
  std::map<std::string, std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& name : folder_entries(folder)) {
    std::ifstream in(folder + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[name] = bytes.str();
  }
  return files;
}

ReportValues store_values(const StudentRecord& s, ExerciseKind kind) {
  switch (kind) {
    case ExerciseKind::on_screen: return prepare_on_screen_report(s, {"5", "1", 5, 1}, {600, 500, 550}, 8);
    case ExerciseKind::manual: return prepare_manual_report(s, {"15", "2", 15, 2}, 1000, 250, 8);
    default: return prepare_counted_report(s, kind, 1000, 100, 80);
  }
}

// The report of a kind is shown by the handler of General Information (menu
// 1, entry 2); F2 stores it.
void store_keys(FakeMachine& m) {
  choose(m, 1, 2);
  m.press(keys::f2);
}

const std::vector<Point>& points() {
  static const std::vector<Point> all = {
      // Initialize Data Disk for NAME, replacing the student NAM.
      {"initialise",
       Program::trainer,
       [](FakeMachine& m) {
         choose(m, 1, 4);
         m.enter().press(keys::f1).type("NAME").enter().enter().press(keys::f2).press("Y");
       },
       {"NAM"},
       {"KVRXD", true, 2}},
      // Return To The System: the update.
      {"update",
       Program::trainer,
       [](FakeMachine& m) {
         choose(m, 5, 2);
         m.press("Y");
       },
       {"JO-"},
       {"KVRXD", false, 2}},
      // Progress Report: the hand-off file names the student.
      {"handoff_file",
       Program::trainer,
       [](FakeMachine& m) { choose(m, 1, 3); },
       {"KVRXD", true, 2},
       {"KVRXD", false, 2}},
      // General Information: new goals, then the update on leaving.
      {"goals",
       Program::trainer,
       [](FakeMachine& m) {
         choose(m, 1, 2);
         m.press(keys::f1).type("12/31/85").enter().type("400").enter().type("90").enter();
         m.press(keys::esc).enter();
       },
       {"JO-"},
       {"KVRXD", false, 2}},
      // The store (F2) of a report of each kind: the progress record, then
      // the student file after it.
      {"store_C", Program::trainer, store_keys, {"JO-.DAT"}, {"JO-"}, ExerciseKind::on_screen},
      {"store_M", Program::trainer, store_keys, {"JO-.DAT"}, {"JO-"}, ExerciseKind::manual},
      {"store_O", Program::trainer, store_keys, {"JO-.DAT"}, {"JO-"}, ExerciseKind::non_manual},
      {"store_D", Program::trainer, store_keys, {"JO-.DAT"}, {"JO-"}, ExerciseKind::push_down},
      {"store_U", Program::trainer, store_keys, {"JO-.DAT"}, {"JO-"}, ExerciseKind::push_up},
      {"store_P", Program::trainer, store_keys, {"JO-.DAT"}, {"JO-"}, ExerciseKind::power},
      {"store_student_file", Program::trainer, store_keys, {"JO-"}, {"KVRXD", false, 2}, ExerciseKind::power},
      // F6 of General Information.
      {"screen_printout",
       Program::trainer,
       [](FakeMachine& m) {
         choose(m, 1, 2);
         m.press(keys::f6).enter();
       },
       {},
       {}},
      // F6 of a report, then (after the error screen) the store.
      {"report_printout",
       Program::trainer,
       [](FakeMachine& m) {
         choose(m, 1, 2);
         m.press(keys::f6).enter();
         m.enter().press(keys::f2);
       },
       {},
       {},
       ExerciseKind::manual},
      {"table_page_printout",
       Program::report,
       [](FakeMachine& m) { m.enter().press("R").press(keys::f6).press("P").enter(); },
       {},
       {}},
      {"full_table_printout",
       Program::report,
       [](FakeMachine& m) { m.enter().press("R").press(keys::f6).press("F").press("N").enter(); },
       {},
       {}},
      {"printer_command",
       Program::report,
       [](FakeMachine& m) {
         m.enter().press("R").press(keys::f6).press("F").press("Y");
         m.type("27").enter().type("E").enter().type("0").enter();
         m.press("N").enter();
       },
       {},
       {}},
      {"graph_page_printout",
       Program::report,
       [](FakeMachine& m) { m.enter().press("G").enter().press("B").press(keys::f6).press("P").enter(); },
       {},
       {}},
      {"full_graph_printout",
       Program::report,
       [](FakeMachine& m) { m.enter().press("G").enter().press("B").press(keys::f6).press("F").enter(); },
       {},
       {}},
  };
  return all;
}

const Point& point_named(const std::string& name) {
  for (const Point& p : points())
    if (name == p.name) return p;
  throw std::runtime_error("no point " + name);
}

// The fault, struck once, at its moment.
void arm(FakeMachine& m, Fault fault, const Point& point, std::string& disk_folder) {
  CapturePrinter& printer = m.captured_printer();
  switch (fault) {
    case Fault::device_unavailable:
      printer.fail_code = err::device_unavailable;
      printer.fail_at = CapturePrinter::FailAt::open;
      return;
    case Fault::out_of_paper:
      printer.fail_code = err::out_of_paper;
      printer.fail_at = CapturePrinter::FailAt::write;
      return;
    case Fault::device_timeout:
      printer.fail_code = err::device_timeout;
      printer.fail_at = CapturePrinter::FailAt::close;
      return;
    default: break;
  }
  if (fault == Fault::none) return;
  const Strike strike = fault == Fault::file_vanishes ? point.vanish_strike : point.disk_strike;
  const auto moment =
      fault == Fault::folder_gone || fault == Fault::file_vanishes ? Drives::Moment::opening : Drives::Moment::starting;
  auto seen = std::make_shared<int>(0);
  m.drives().set_file_hook(
      [&m, fault, strike, moment, seen, &disk_folder](Drives::Moment at, char, const std::string& name, bool writing) {
        if (name != strike.file || writing != strike.writing) return;
        if (at == Drives::Moment::starting) ++*seen;
        if (at != moment || *seen != strike.occurrence) return;
        switch (fault) {
          case Fault::disk_full: m.drives().set_capacity('B', 0); break;
          case Fault::write_protected: m.drives().set_write_protected('B', true); break;
          case Fault::no_disk:
          case Fault::folder_gone:
            disk_folder = m.drive_dir('B') + "-out";
            fs::rename(m.drive_dir('B'), disk_folder);
            break;
          case Fault::file_vanishes: fs::remove(m.drive_dir('B') + "/" + name); break;
          default: break;
        }
      });
}

struct Outcome {
  std::string error_row_2;   // row 2 and row 12 of the error screen, as the key
  std::string error_row_12;  // that leaves it was taken
  std::map<std::string, std::string> files;
  std::string after_row_2;  // row 2 once the keys have run out
  std::string after_title;  // the report program's title row
  bool run_state_on_disk = true;
  std::size_t printed_jobs = 0;
};

Outcome run_case(Fault fault, const Point& point) {
  ReportMachine m;
  put_data_disk(m);
  std::string disk_folder = m.drive_dir('B');
  Outcome out;
  m.watched().on_key = [&](const std::string&) {
    if (m.screen().text_at(2, 3, 21) == "CORRECT THE CONDITION" && out.error_row_2.empty()) {
      out.error_row_2 = m.screen().text_at(2, 3, 77);
      out.error_row_12 = m.screen().text_at(12, 2, 78);
    }
  };
  arm(m, fault, point, disk_folder);
  if (point.program == Program::trainer) {
    m.enter();  // "THE FILE IS OPEN"
    point.keys(m);
    m.enter();  // the error screen's key
    DispatchTable table = trainer_item_handlers();
    if (point.kind)
      handler_for(table, item::general_information) = [kind = *point.kind](Trainer& t) {
        reading_report(t, store_values(t.student, kind));
      };
    TrainerRun run(m);
    run.run(parts_with(table));
    out.after_row_2 = run.row(2);
    // What the run state holds is what the disk holds.
    m.drives().set_file_hook({});
    if (fs::is_directory(disk_folder) && files_in(disk_folder).contains("JO-")) {
      FakeMachine reader;
      fs::copy(disk_folder + "/JO-", reader.drive_dir('B') + "/JO-");
      out.run_state_on_disk = read_student_items(reader.drives(), "b:JO-") == run.t.student;
    }
  } else {
    point.keys(m);
    m.enter();
    ViewRun run(m);
    run.run();
    out.after_row_2 = run.row(2);
    out.after_title = run.at(8, 23, 16);
  }
  out.files = files_in(disk_folder);
  out.printed_jobs = m.captured_printer().jobs.size();
  return out;
}

constexpr State old_version = State::old_version;
constexpr State new_version = State::new_version;
constexpr State gone = State::gone;

// The trainer's messages.
constexpr const char* full = "THE DISK IS FULL.";
constexpr const char* protect = "THE DISK IS PROTECTED.";
constexpr const char* no_disk = "THE DISK DRIVE DOOR IS NOT CLOSED OR NO DISK IS PRESENT.";
constexpr const char* not_present = "THE FILE IS NOT PRESENT IN THE SPECIFIED DISK DRIVE.";
constexpr const char* timeout = "A DEVICE TIMEOUT HAS OCCURRED.";
constexpr const char* paper = "CHECK YOUR PRINTER.";
constexpr const char* unavailable = "THE SPECIFIED DEVICE IS NOT PRESENT.";
// The report program's.
constexpr const char* report_timeout = "A DEVICE TIMEOUT HAS OCCURRED. CHECK ALL INPUT/OUTPUT DEVICES.";
constexpr const char* report_paper = "CHECK THE CONDITION OF YOUR PRINTER.";
constexpr const char* report_unavailable = "YOU HAVE SPECIFIED A DEVICE THAT IS NOT PRESENT AT THIS TIME.";

const Case cases[] = {
    // Initialize Data Disk: the new student file first, then the earlier
    // student's records emptied, then the hand-off file.
    {Fault::disk_full, "initialise", 31, full, {}},
    {Fault::write_protected, "initialise", 29, protect, {}},
    {Fault::no_disk, "initialise", 12, no_disk, {}},
    {Fault::folder_gone, "initialise", 12, no_disk, {}},
    {Fault::file_vanishes,
     "initialise",
     0,
     "",
     {{"NAM", new_version}, {"NAM.DAT", new_version}, {"KVRXD", new_version}}},
    // The update rewrites the hand-off file, then the student file (the
    // same values: the run state holds what the disk holds).
    {Fault::disk_full, "update", 31, full, {}},
    {Fault::write_protected, "update", 29, protect, {}},
    {Fault::no_disk, "update", 12, no_disk, {}},
    {Fault::folder_gone, "update", 12, no_disk, {}},
    {Fault::file_vanishes, "update", 14, not_present, {{"KVRXD", gone}}},
    {Fault::disk_full, "handoff_file", 31, full, {}},
    {Fault::write_protected, "handoff_file", 29, protect, {}},
    {Fault::no_disk, "handoff_file", 12, no_disk, {}},
    {Fault::folder_gone, "handoff_file", 12, no_disk, {}},
    {Fault::file_vanishes, "handoff_file", 14, not_present, {{"KVRXD", gone}}},
    // New goals not stored are not kept either.
    {Fault::disk_full, "goals", 31, full, {}},
    {Fault::write_protected, "goals", 29, protect, {}},
    {Fault::no_disk, "goals", 12, no_disk, {}},
    {Fault::folder_gone, "goals", 12, no_disk, {}},
    {Fault::file_vanishes, "goals", 14, not_present, {{"KVRXD", gone}}},
    // The store of each kind, failing at its progress record: nothing is
    // stored and no best or counter is raised. A student file that vanishes
    // before the update is written anew.
    {Fault::disk_full, "store_C", 31, full, {}},
    {Fault::write_protected, "store_C", 29, protect, {}},
    {Fault::no_disk, "store_C", 12, no_disk, {}},
    {Fault::folder_gone, "store_C", 12, no_disk, {}},
    {Fault::file_vanishes, "store_C", 0, "", {{"JO-.DAT", new_version}, {"JO-", new_version}}},
    {Fault::disk_full, "store_M", 31, full, {}},
    {Fault::write_protected, "store_M", 29, protect, {}},
    {Fault::no_disk, "store_M", 12, no_disk, {}},
    {Fault::folder_gone, "store_M", 12, no_disk, {}},
    {Fault::file_vanishes, "store_M", 0, "", {{"JO-.DAT", new_version}, {"JO-", new_version}}},
    {Fault::disk_full, "store_O", 31, full, {}},
    {Fault::write_protected, "store_O", 29, protect, {}},
    {Fault::no_disk, "store_O", 12, no_disk, {}},
    {Fault::folder_gone, "store_O", 12, no_disk, {}},
    {Fault::file_vanishes, "store_O", 0, "", {{"JO-.DAT", new_version}, {"JO-", new_version}}},
    {Fault::disk_full, "store_D", 31, full, {}},
    {Fault::write_protected, "store_D", 29, protect, {}},
    {Fault::no_disk, "store_D", 12, no_disk, {}},
    {Fault::folder_gone, "store_D", 12, no_disk, {}},
    {Fault::file_vanishes, "store_D", 0, "", {{"JO-.DAT", new_version}, {"JO-", new_version}}},
    {Fault::disk_full, "store_U", 31, full, {}},
    {Fault::write_protected, "store_U", 29, protect, {}},
    {Fault::no_disk, "store_U", 12, no_disk, {}},
    {Fault::folder_gone, "store_U", 12, no_disk, {}},
    {Fault::file_vanishes, "store_U", 0, "", {{"JO-.DAT", new_version}, {"JO-", new_version}}},
    {Fault::disk_full, "store_P", 31, full, {}},
    {Fault::write_protected, "store_P", 29, protect, {}},
    {Fault::no_disk, "store_P", 12, no_disk, {}},
    {Fault::folder_gone, "store_P", 12, no_disk, {}},
    {Fault::file_vanishes, "store_P", 0, "", {{"JO-.DAT", new_version}, {"JO-", new_version}}},
    // The store failing at the student file after its record: the record
    // is taken back; where the disk refuses that too, it stands beyond the
    // count the student file keeps, so it is not stored.
    {Fault::disk_full, "store_student_file", 31, full, {{"JO-.DAT", new_version}}},
    {Fault::write_protected, "store_student_file", 29, protect, {{"JO-.DAT", new_version}}},
    {Fault::no_disk, "store_student_file", 12, no_disk, {{"JO-.DAT", new_version}}},
    {Fault::folder_gone, "store_student_file", 12, no_disk, {{"JO-.DAT", new_version}}},
    {Fault::file_vanishes, "store_student_file", 14, not_present, {{"KVRXD", gone}}},
    // The printer: unavailable at the open, out of paper at the first
    // bytes, a timeout at the end of the job. Nothing is printed.
    {Fault::device_timeout, "screen_printout", 26, timeout, {}},
    {Fault::out_of_paper, "screen_printout", 30, paper, {}},
    {Fault::device_unavailable, "screen_printout", 22, unavailable, {}},
    // The report's printout fails, the report comes back and is stored.
    {Fault::device_timeout, "report_printout", 26, timeout, {{"JO-", new_version}, {"JO-.DAT", new_version}}},
    {Fault::out_of_paper, "report_printout", 30, paper, {{"JO-", new_version}, {"JO-.DAT", new_version}}},
    {Fault::device_unavailable, "report_printout", 22, unavailable, {{"JO-", new_version}, {"JO-.DAT", new_version}}},
    {Fault::device_timeout, "table_page_printout", 10, report_timeout, {}},
    {Fault::out_of_paper, "table_page_printout", 22, report_paper, {}},
    {Fault::device_unavailable, "table_page_printout", 10, report_unavailable, {}},
    {Fault::device_timeout, "full_table_printout", 10, report_timeout, {}},
    {Fault::out_of_paper, "full_table_printout", 22, report_paper, {}},
    {Fault::device_unavailable, "full_table_printout", 10, report_unavailable, {}},
    {Fault::device_timeout, "printer_command", 10, report_timeout, {}},
    {Fault::out_of_paper, "printer_command", 22, report_paper, {}},
    {Fault::device_unavailable, "printer_command", 10, report_unavailable, {}},
    {Fault::device_timeout, "graph_page_printout", 10, report_timeout, {}},
    {Fault::out_of_paper, "graph_page_printout", 22, report_paper, {}},
    {Fault::device_unavailable, "graph_page_printout", 10, report_unavailable, {}},
    {Fault::device_timeout, "full_graph_printout", 10, report_timeout, {}},
    {Fault::out_of_paper, "full_graph_printout", 22, report_paper, {}},
    {Fault::device_unavailable, "full_graph_printout", 10, report_unavailable, {}},
};

const char* fault_name(Fault f) {
  switch (f) {
    case Fault::none: return "none";
    case Fault::disk_full: return "disk_full";
    case Fault::write_protected: return "write_protected";
    case Fault::no_disk: return "no_disk";
    case Fault::folder_gone: return "folder_gone";
    case Fault::file_vanishes: return "file_vanishes";
    case Fault::device_timeout: return "device_timeout";
    case Fault::out_of_paper: return "out_of_paper";
    case Fault::device_unavailable: return "device_unavailable";
  }
  return "?";
}

void PrintTo(const Case& c, std::ostream* os) { *os << fault_name(c.fault) << " at " << c.point; }

class FaultInjection : public ::testing::TestWithParam<Case> {};

TEST_P(FaultInjection, ShowsItsErrorGoesOnAndLeavesEveryFileWhole) {
  const Case& c = GetParam();
  const Point& point = point_named(c.point);
  const Outcome done = run_case(Fault::none, point);
  const Outcome hit = run_case(c.fault, point);
  const bool trainer = point.program == Program::trainer;

  if (c.col == 0) {
    EXPECT_EQ(hit.error_row_2, "");
  } else {
    EXPECT_EQ(hit.error_row_2.substr(0, 33),
              trainer ? "CORRECT THE CONDITION BELOW AND P" : "CORRECT THE CONDITION MENTIONED B");
    const std::string message = c.message;
    ASSERT_GE(hit.error_row_12.size(), static_cast<std::size_t>(c.col - 2) + message.size());
    EXPECT_EQ(hit.error_row_12.substr(static_cast<std::size_t>(c.col - 2), message.size()), message);
  }

  // The program goes on: the trainer's menu bar (or, after a file not
  // present at a report's store, the report again, to be stored once the
  // disk is back; at the goals' store, the question whether to leave
  // without storing them; at Initialize Data Disk its screen, with what
  // was typed), the report program's title and data-disk prompt.
  if (trainer) {
    const bool not_there = std::string(c.message) == not_present;
    std::string goes_on = "FUNCTIONS";
    if (not_there && point.kind.has_value()) goes_on = "USE THE COMMAND KEYS";
    if (not_there && std::string(point.name) == "goals") goes_on = "DO YOU REALLY WANT TO LEAVE WITHOUT STORING?(Y/N)";
    if (c.col != 0 && std::string(point.name) == "initialise") goes_on = "USE THE COMMAND KEYS";
    EXPECT_NE(hit.after_row_2.find(goes_on), std::string::npos) << hit.after_row_2;
    EXPECT_TRUE(hit.run_state_on_disk);
  } else {
    EXPECT_EQ(hit.after_title, "* THE KESTRAVE *");
    EXPECT_NE(hit.after_row_2.find("INSERT YOUR K/S DATA DISK"), std::string::npos) << hit.after_row_2;
  }
  if (c.fault == Fault::device_timeout || c.fault == Fault::out_of_paper || c.fault == Fault::device_unavailable) {
    EXPECT_EQ(hit.printed_jobs, 0u);
  }

  // Every file its old version or its new one, as the case says.
  const auto old = old_files(trainer);
  std::set<std::string> names;
  for (const auto& [name, bytes] : old) names.insert(name);
  for (const auto& [name, bytes] : done.files) names.insert(name);
  for (const auto& [name, bytes] : hit.files) names.insert(name);
  for (const std::string& name : names) {
    ASSERT_FALSE(name.starts_with(".kestrave-")) << "a temporary file is left: " << name;
    const auto wanted = c.files.contains(name) ? c.files.at(name) : old_version;
    const auto& from = wanted == new_version ? done.files : old;
    if (wanted == gone || !from.contains(name)) {
      EXPECT_FALSE(hit.files.contains(name)) << name;
      continue;
    }
    ASSERT_TRUE(hit.files.contains(name)) << name;
    EXPECT_EQ(hit.files.at(name), from.at(name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, FaultInjection, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& cell) {
                           return std::string(fault_name(cell.param.fault)) + "_at_" + cell.param.point;
                         });

}  // namespace
}  // namespace kestrave
