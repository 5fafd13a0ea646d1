/*
 * Builds the devices a program runs on from the settings and fills the base class's pointers with
 * them. The devices live together in one struct, since several are built on others. The terminal
 * is brought up to date before each sleep through the time source, and is given up and taken back
 * around the start of another program.
 */
#include "platform/real/real_machine.hpp"

#include <ctime>
#include <fstream>
#include <string>

#include "platform/real/diagnostics_log.hpp"
#include "platform/real/file_printer.hpp"
#include "platform/real/real_time.hpp"
#include "platform/real/sound_sinks.hpp"
#include "platform/real/terminal.hpp"
#include "platform/real/terminal_keyboard.hpp"

namespace kestrave {

namespace {

CalendarDate host_today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The host's clock, which brings the terminal up to date before the program
// sleeps (a foreground tune), so what it drew is seen while it waits.
class ShowingTime : public RealTime {
 public:
  void sleep_until_us(std::int64_t when_us) override {
    // The pointer is null until the body of the Devices constructor sets it; a sleep before then
    // skips the refresh.
    if (terminal) terminal->refresh();
    RealTime::sleep_until_us(when_us);
  }
  Terminal* terminal = nullptr;
};

// A program start on the terminal: the terminal is handed back as it was
// before the program is executed, and taken again when the start failed.
class TerminalHandover : public ProgramStarter {
 public:
  TerminalHandover(Terminal& terminal, ProgramStarter& exec) : terminal_(terminal), exec_(exec) {}
  void start(const std::string& host_path, const CalendarDate& date) override {
    Terminal::restore();
    exec_.start(host_path, date);
    terminal_.resume();
  }

 private:
  Terminal& terminal_;
  ProgramStarter& exec_;
};

}  // namespace

struct RealMachine::Devices {
  Devices(const MachineSettings& s, Screen& screen, ProgramStarter& exec)
      : terminal(screen, s.monochrome),
        keyboard(terminal, time),
        clock(time),
        calendar(host_today),
        sink(make_tone_sink(s.sound)),
        speaker(time, *sink),
        printer(make_printer(s.printer)),
        drives(s.drive_a_dir, s.drive_b_dir),
        handover(terminal, exec),
        launcher(drives, calendar, handover, s.programs_dir) {
    time.terminal = &terminal;
  }

  // Members are built in this order, whatever the initialiser list says, and destroyed in reverse.
  // time and terminal must stay ahead of the keyboard, sink ahead of speaker, and drives, calendar
  // and handover ahead of launcher, which are handed them.
  ShowingTime time;
  Terminal terminal;
  TerminalKeyboard keyboard;
  ExerciseClock clock;
  Calendar calendar;
  std::unique_ptr<ToneSink> sink;
  Speaker speaker;
  std::unique_ptr<Printer> printer;
  Drives drives;
  TerminalHandover handover;
  Launcher launcher;
};

RealMachine::RealMachine(const MachineSettings& settings, ProgramStarter& exec,
                         std::optional<CalendarDate> handed_date) {
  // screen_ comes from the base class, so it exists before the devices and outlives the terminal,
  // which keeps a reference to it.
  devices_ = std::make_unique<Devices>(settings, screen_, exec);
  if (handed_date) devices_->calendar.set(*handed_date);
  keyboard_ = &devices_->keyboard;
  time_ = &devices_->time;
  clock_ = &devices_->clock;
  calendar_ = &devices_->calendar;
  speaker_ = &devices_->speaker;
  printer_ = devices_->printer.get();
  drives_ = &devices_->drives;
  launcher_ = &devices_->launcher;
  hardware_ = make_hardware(settings.pcjr, settings.monochrome, settings.drives);
  support_phone_ = settings.support_phone;
}

// Defined here because unique_ptr can delete Devices only where the type is complete.
RealMachine::~RealMachine() = default;

void RealMachine::log(const std::string& text) { log_line(text); }

std::int64_t RealMachine::free_memory_bytes() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::int64_t kb = 0;
  std::string unit;
  // Reads name, number and unit in threes until the key matches; 2048 kB gives 2097152 bytes.
  // Without the file or the key the result is 0.
  while (meminfo >> key >> kb >> unit)
    if (key == "MemAvailable:") return kb * 1024;
  return 0;
}

}  // namespace kestrave
