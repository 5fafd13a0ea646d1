// The fake machine for tests: the same facade with a virtual clock that
// moves one poll period on every keyboard poll, a script of keys, recorded
// tones, captured printer jobs and drives in temporary folders.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.hpp"
#include "platform/type_ahead.hpp"

namespace kestrave {

// Thrown by the keyboard when the script has run out and the program has
// gone on waiting for a while: the test then looks at what is left.
struct ScriptEnded {};

// Thrown by the fake machine's program start in place of executing the
// program: the test sees what would have run, with the date handed to it.
struct ProgramStart {
  std::string host_path;
  CalendarDate date;
};

// Starts what the kernel would execute (a file beginning with "#!" or the
// ELF mark) by throwing ProgramStart; any other file fails to start.
class RecordingStarter : public ProgramStarter {
 public:
  void start(const std::string& host_path, const CalendarDate& date) override;
};

class VirtualTime : public TimeSource {
 public:
  std::int64_t now_us() override { return now_us_; }
  void sleep_until_us(std::int64_t when_us) override {
    if (when_us > now_us_) now_us_ = when_us;
  }
  void advance_us(std::int64_t us) { now_us_ += us; }

 private:
  std::int64_t now_us_ = 1'000'000;
};

class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(VirtualTime& time) : time_(time) {}

  std::string poll() override;
  // Goes straight to the time the next scripted key comes, or to when_us
  // if that is sooner: the virtual clock stays exact.
  std::string poll_until(std::int64_t when_us) override;
  void flush() override { queue_.flush(); }
  void idle() override {
    ++waits_;
    time_.advance_us(poll_period_us);
  }
  void idle_until(std::int64_t when_us) override {
    ++waits_;
    time_.sleep_until_us(when_us);
  }

  // A key that arrives delay_us after the previous one was taken.
  void add(std::string key, std::int64_t delay_us);
  // Keys that arrive together (one read of a terminal: a paste, keys sent
  // in one write) delay_us after the previous one was taken.
  void add_together(std::vector<std::string> keys, std::int64_t delay_us);
  // A key already waiting in the type-ahead (a flush drops it).
  void type_ahead(std::string key) { queue_.arrive({std::move(key)}); }
  bool script_done() const { return script_.empty() && queue_.empty(); }
  // How many times the program waited on the keyboard (each poll and idle
  // counts one): a real keyboard wakes the program as often.
  std::int64_t waits() const { return waits_; }
  std::int64_t idle_limit_us = 120'000'000;
  // Lets a test look at the screen, or change the disks, as the program
  // takes a key (before it acts on it).
  std::function<void(const std::string&)> on_take;

 private:
  struct Step {
    std::vector<std::string> keys;
    std::int64_t delay_us;
  };
  VirtualTime& time_;
  std::deque<Step> script_;
  TypeAhead queue_;
  std::int64_t last_taken_us_ = 0;
  std::int64_t idle_since_us_ = -1;
  std::int64_t waits_ = 0;

  std::string take(std::string key);
  // The next step of the script has come: its keys arrive, the first is taken.
  std::string take_step();
  // Ends the test once the script has run out and the program waits on.
  void end_if_idle_past(std::int64_t when_us);
};

struct PlayedTone {
  Tone tone;
  std::int64_t queued_at_us;
};

class RecordingSink : public ToneSink {
 public:
  explicit RecordingSink(TimeSource& time) : time_(time) {}
  void play(const Tone& tone) override {
    played.push_back({tone, time_.now_us()});
    if (on_play) on_play(tone);
  }
  std::vector<PlayedTone> played;
  // Lets a test look at the screen at the moment a tone is played.
  std::function<void(const Tone&)> on_play;

 private:
  TimeSource& time_;
};

class CapturePrinter : public Printer {
 public:
  void open() override;
  void write(std::string_view bytes) override;
  void close() override;
  void abandon() override { open_ = false; }
  std::vector<std::string> jobs;  // finished jobs, in order
  std::string all() const;        // every finished job, joined
  // The next job fails with fail_code: at its open, at a write (after
  // fail_after_writes writes went through) or at its close.
  enum class FailAt { open, write, close };
  std::optional<int> fail_code;
  FailAt fail_at = FailAt::open;
  int fail_after_writes = 0;

 private:
  bool open_ = false;
  int writes_ = 0;
  void fail_if(FailAt stage, Location where);
  std::string current_;
};

class FakeMachine : public Machine {
 public:
  struct Options {
    int drives = 2;
    bool monochrome = false;
    bool pcjr = false;
    CalendarDate host_date{1985, 7, 4};
    // The date handed over by the program that started this one.
    std::optional<CalendarDate> handed_date;
    // Drive B's folder when another machine's (a second program on the
    // same data disk); by default a folder of this machine's own.
    std::string shared_drive_b;
  };
  FakeMachine();
  explicit FakeMachine(const Options& options);
  ~FakeMachine() override;

  std::int64_t free_memory_bytes() override { return 60'000; }
  // The diagnostics log's lines, in order.
  void log(const std::string& text) override { logged.push_back(text); }
  std::vector<std::string> logged;

  // The key script. Keys come one after another, each after the given
  // virtual time (by default a few polls after the one before was taken).
  static constexpr std::int64_t default_key_delay_us = 10 * poll_period_us;
  FakeMachine& press(const std::string& key, std::int64_t delay_us = default_key_delay_us);
  // Keys that arrive together, as in one read of a terminal.
  FakeMachine& press_together(const std::vector<std::string>& keys, std::int64_t delay_us = default_key_delay_us);
  FakeMachine& type(const std::string& text, std::int64_t delay_us = default_key_delay_us);
  FakeMachine& type_ahead(const std::string& key);
  FakeMachine& enter() { return press("\r"); }

  VirtualTime& virtual_time() { return vtime_; }
  ScriptedKeyboard& scripted_keyboard() { return kb_; }
  RecordingSink& sound() { return sink_; }
  CapturePrinter& captured_printer() { return lpt_; }

  // The folders of the drives, and files in them.
  std::string drive_dir(char drive) const;
  void put_file(char drive, const std::string& name, const std::string& bytes);
  std::optional<std::string> file(char drive, const std::string& name) const;
  void remove_disk(char drive);  // the drive's folder disappears: no disk
  // The installed programs (kvtrain and kvrept, scripts that do nothing)
  // are in programs_dir(); put_program puts a link to the one a program
  // disk name stands for on drive A, as the install lays the disk out.
  std::string programs_dir() const { return root_ + "/bin"; }
  void put_program(const std::string& disk_name);

 private:
  std::string root_;
  std::string drive_b_;
  VirtualTime vtime_;
  ScriptedKeyboard kb_{vtime_};
  std::unique_ptr<ExerciseClock> clock_owner_;
  std::unique_ptr<Calendar> calendar_owner_;
  RecordingSink sink_{vtime_};
  std::unique_ptr<Speaker> speaker_owner_;
  CapturePrinter lpt_;
  std::unique_ptr<Drives> drives_owner_;
  RecordingStarter starter_;
  std::unique_ptr<Launcher> launcher_owner_;
};

}  // namespace kestrave
