// A machine on the host's real clock with no terminal: its keyboard waits
// out each poll period and never has a key. The benchmarks time the
// programs' waits with it.
#pragma once

#include <memory>

#include "platform/machine.hpp"
#include "platform/real/real_time.hpp"

namespace kestrave {

// Waits go through the given time source, so each poll takes real time and still ends with an
// empty key.
class IdleKeyboard : public Keyboard {
 public:
  explicit IdleKeyboard(TimeSource& time) : time_(time) {}
  std::string poll() override {
    idle();
    return {};
  }
  std::string poll_until(std::int64_t when_us) override {
    idle_until(when_us);
    return {};
  }
  void flush() override {}
  // Sleeping for one poll period keeps a loop that calls this until a clock advances from spinning
  // at full speed.
  void idle() override { time_.sleep_until_us(time_.now_us() + poll_period_us); }
  void idle_until(std::int64_t when_us) override { time_.sleep_until_us(when_us); }

 private:
  // Held by reference, so the time source must outlive the keyboard.
  TimeSource& time_;
};

class SilentSink : public ToneSink {
 public:
  void play(const Tone&) override {}
};

class NoPrinter : public Printer {
 public:
  void open() override {}
  void write(std::string_view) override {}
  void close() override {}
  void abandon() override {}
};

// Supplies the machine's devices from its own members, with real waiting but no keys, sound or
// printing.
class HeadlessMachine : public Machine {
 public:
  // The inherited pointers refer to members of this same object, so they hold only as long as it
  // does.
  HeadlessMachine() {
    keyboard_ = &keyboard_device_;
    time_ = &time_device_;
    clock_ = &clock_device_;
    calendar_ = &calendar_device_;
    speaker_ = &speaker_device_;
    printer_ = &printer_device_;
    drives_ = &drives_device_;
    launcher_ = &launcher_device_;
  }
  std::int64_t free_memory_bytes() override { return 0; }

 private:
  // Members are built in declaration order: the time source must precede the keyboard, clock and
  // speaker that take it, the sink the speaker, and the drives the launcher.
  RealTime time_device_;
  IdleKeyboard keyboard_device_{time_device_};
  ExerciseClock clock_device_{time_device_};
  Calendar calendar_device_{[] { return CalendarDate{}; }};
  SilentSink sink_;
  Speaker speaker_device_{time_device_, sink_};
  NoPrinter printer_device_;
  Drives drives_device_{"/nonexistent-a", "/nonexistent-b"};
  Launcher launcher_device_{drives_device_};
};

}  // namespace kestrave
