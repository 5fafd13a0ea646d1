/*
 * Builds a whole machine for tests out of scripted keys, virtual time, a printer that keeps its
 * jobs and a temporary folder for the drives. Polling the keyboard is what moves the time on: a
 * poll steps it or jumps it to the next key or deadline, and the clock and speaker share the same
 * time source. Drives, calendar and launcher are the real classes, working on the temporary
 * folders, and a program start ends in a ProgramStart exception instead of a new process.
 */
#include "platform/fake/fake_machine.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/pc_error.hpp"
#include "platform/settings.hpp"

namespace kestrave {

namespace fs = std::filesystem;

std::string ScriptedKeyboard::take(std::string key) {
  last_taken_us_ = time_.now_us();
  idle_since_us_ = -1;
  if (on_take) on_take(key);
  return key;
}

// The keys of a step arrive together but one is returned; those still queued come at the next
// polls, without a delay and ahead of the script.
std::string ScriptedKeyboard::take_step() {
  queue_.arrive(script_.front().keys);
  script_.pop_front();
  return take(queue_.take());
}

// Idle time counts from the first poll that finds no script left, and taking or adding a key
// starts it afresh. Without this limit a program waiting for a key that never comes would loop for
// ever.
void ScriptedKeyboard::end_if_idle_past(std::int64_t when_us) {
  if (!script_.empty()) return;
  if (idle_since_us_ < 0) idle_since_us_ = time_.now_us();
  if (when_us - idle_since_us_ > idle_limit_us) {
    time_.sleep_until_us(idle_since_us_ + idle_limit_us);
    throw ScriptEnded{};
  }
}

std::string ScriptedKeyboard::poll() {
  ++waits_;
  // Time moves before anything is checked, so a loop that only polls still reaches the next key.
  time_.advance_us(poll_period_us);
  const std::int64_t now = time_.now_us();
  // Keys typed ahead come first.
  if (!queue_.empty()) return take(queue_.take());
  // A scripted key comes once its time has come after the one before.
  if (!script_.empty() && last_taken_us_ + script_.front().delay_us <= now) return take_step();
  end_if_idle_past(now);
  return {};
}

std::string ScriptedKeyboard::poll_until(std::int64_t when_us) {
  ++waits_;
  if (!queue_.empty()) return take(queue_.take());
  if (!script_.empty()) {
    const std::int64_t due_us = last_taken_us_ + script_.front().delay_us;
    // A key due exactly at the deadline still counts; a later one stays in the script and the wait
    // ends empty.
    if (due_us <= when_us) {
      time_.sleep_until_us(due_us);
      return take_step();
    }
  }
  end_if_idle_past(when_us);
  time_.sleep_until_us(when_us);
  return {};
}

void ScriptedKeyboard::add(std::string key, std::int64_t delay_us) { add_together({std::move(key)}, delay_us); }

void ScriptedKeyboard::add_together(std::vector<std::string> keys, std::int64_t delay_us) {
  if (keys.empty()) return;
  // With nothing pending, the delay counts from now. If the last key was taken at 1 s and it is
  // now 5 s, a delay of 0.2 s means 5.2 s, not an instant already past.
  if (script_.empty() && queue_.empty()) last_taken_us_ = time_.now_us();
  script_.push_back({std::move(keys), delay_us});
  idle_since_us_ = -1;
}

void CapturePrinter::fail_if(FailAt stage, Location where) {
  if (!fail_code || fail_at != stage) return;
  // write() counts the current write first, so a limit of 2 lets two writes through and fails the
  // third.
  if (stage == FailAt::write && writes_ <= fail_after_writes) return;
  const int code = *fail_code;
  // A failure strikes once; the next job prints unless a new code is set.
  fail_code.reset();
  open_ = false;  // the job is lost with the failure
  raise_pc_error(code, where, "printer failure");
}

void CapturePrinter::open() {
  fail_if(FailAt::open, Location::printer_open);
  open_ = true;
  writes_ = 0;
  current_.clear();
}

void CapturePrinter::write(std::string_view bytes) {
  if (!open_) raise_pc_error(err::bad_file_number, Location::printer_write, "printer not open");
  ++writes_;
  fail_if(FailAt::write, Location::printer_write);
  current_ += bytes;
}

void CapturePrinter::close() {
  if (!open_) return;
  fail_if(FailAt::close, Location::printer_close);
  open_ = false;
  jobs.push_back(current_);
  current_.clear();
}

std::string CapturePrinter::all() const {
  std::string out;
  for (const auto& j : jobs) out += j;
  return out;
}

// Throws for a file that begins as a script or an ELF binary, and returns for anything else, a
// missing or shorter file included.
void RecordingStarter::start(const std::string& host_path, const CalendarDate& date) {
  std::ifstream file(host_path, std::ios::binary);
  std::string start(4, '\0');
  file.read(start.data(), 4);
  start.resize(static_cast<std::size_t>(file.gcount()));
  if (start.starts_with("#!") || start == "\177ELF") throw ProgramStart{host_path, date};
}

FakeMachine::FakeMachine() : FakeMachine(Options{}) {}

FakeMachine::FakeMachine(const Options& options) {
  // mkdtemp replaces the X's in place, so it needs this writable string.
  std::string tmpl = (fs::temp_directory_path() / "kestrave-fake-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary folder");
  root_ = tmpl;
  fs::create_directories(root_ + "/a");
  // A shared folder for drive B is not made under root_, which is what the destructor deletes, so
  // another machine can go on using it.
  drive_b_ = options.shared_drive_b.empty() ? root_ + "/b" : options.shared_drive_b;
  fs::create_directories(drive_b_);
  fs::create_directories(programs_dir());
  for (const DiskProgram& p : disk_programs) {
    const std::string path = programs_dir() + "/" + p.installed;
    // The stub's first two bytes are what RecordingStarter accepts as a program.
    std::ofstream(path, std::ios::binary) << "#!/bin/sh\n";
    fs::permissions(path, fs::perms::owner_all);
  }

  clock_owner_ = std::make_unique<ExerciseClock>(vtime_);
  const CalendarDate host_date = options.host_date;
  calendar_owner_ = std::make_unique<Calendar>([host_date] { return host_date; });
  if (options.handed_date) calendar_owner_->set(*options.handed_date);
  speaker_owner_ = std::make_unique<Speaker>(vtime_, sink_);
  drives_owner_ = std::make_unique<Drives>(root_ + "/a", drive_b_);
  // Drives and calendar must exist by now, since the launcher is built on them.
  launcher_owner_ = std::make_unique<Launcher>(*drives_owner_, *calendar_owner_, starter_, programs_dir());

  keyboard_ = &kb_;
  time_ = &vtime_;
  clock_ = clock_owner_.get();
  calendar_ = calendar_owner_.get();
  speaker_ = speaker_owner_.get();
  printer_ = &lpt_;
  drives_ = drives_owner_.get();
  launcher_ = launcher_owner_.get();
  hardware_ = make_hardware(options.pcjr, options.monochrome, options.drives);
  support_phone_ = default_support_phone;
}

FakeMachine::~FakeMachine() {
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(root_, ec);
}

FakeMachine& FakeMachine::press(const std::string& key, std::int64_t delay_us) {
  kb_.add(key, delay_us);
  return *this;
}

FakeMachine& FakeMachine::press_together(const std::vector<std::string>& keys, std::int64_t delay_us) {
  kb_.add_together(keys, delay_us);
  return *this;
}

FakeMachine& FakeMachine::type_ahead(const std::string& key) {
  kb_.type_ahead(key);
  return *this;
}

FakeMachine& FakeMachine::type(const std::string& text, std::int64_t delay_us) {
  for (char c : text) kb_.add(std::string(1, c), delay_us);
  return *this;
}

std::string FakeMachine::drive_dir(char drive) const { return drive == 'B' || drive == 'b' ? drive_b_ : root_ + "/a"; }

void FakeMachine::put_file(char drive, const std::string& name, const std::string& bytes) {
  // Makes the folder again if remove_disk took it away.
  fs::create_directories(drive_dir(drive));
  std::ofstream out(drive_dir(drive) + "/" + name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::optional<std::string> FakeMachine::file(char drive, const std::string& name) const {
  std::ifstream in(drive_dir(drive) + "/" + name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void FakeMachine::put_program(const std::string& disk_name) {
  const std::optional<std::string> program = installed_program_for(disk_name);
  if (!program) throw std::invalid_argument("not a program of the program disk: " + disk_name);
  fs::create_directories(drive_dir('A'));
  // A link, so Drives::host_path finds the program while read_file treats the name as missing.
  fs::create_symlink(programs_dir() + "/" + *program, drive_dir('A') + "/" + disk_name);
}

void FakeMachine::remove_disk(char drive) {
  std::error_code ec;
  // With its folder gone, the drive reports that it holds no disk.
  fs::remove_all(drive_dir(drive), ec);
}

}  // namespace kestrave
