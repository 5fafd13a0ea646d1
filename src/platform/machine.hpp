// The emulated PC as the programs see it: one facade over the screen, the
// keyboard, the exercise clock and calendar, the speaker, the printer, the
// drives, the program launcher and the hardware values. The real machine
// and the fake one for tests fill it with their own devices.
#pragma once

#include <cstdint>
#include <string>

#include "platform/calendar.hpp"
#include "platform/drives.hpp"
#include "platform/exercise_clock.hpp"
#include "platform/hardware.hpp"
#include "platform/keyboard.hpp"
#include "platform/launcher.hpp"
#include "platform/printer.hpp"
#include "platform/screen.hpp"
#include "platform/speaker.hpp"
#include "platform/time_source.hpp"

namespace kestrave {

class Machine {
 public:
  virtual ~Machine() = default;
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Screen& screen() { return screen_; }
  Keyboard& keyboard() { return *keyboard_; }
  TimeSource& time() { return *time_; }
  ExerciseClock& clock() { return *clock_; }
  Calendar& calendar() { return *calendar_; }
  Speaker& speaker() { return *speaker_; }
  Printer& printer() { return *printer_; }
  Drives& drives() { return *drives_; }
  Launcher& launcher() { return *launcher_; }
  const Hardware& hardware() const { return hardware_; }
  // The support telephone number the report program shows.
  const std::string& support_phone() const { return support_phone_; }
  // Memory still free for the program's texts, in bytes (the diagnostic
  // line of the error screen shows it).
  virtual std::int64_t free_memory_bytes() = 0;
  // A line for the program's diagnostics log (why a command failed, for
  // whoever looks after the machine).
  virtual void log(const std::string& text) = 0;

 protected:
  Machine() = default;

  Screen screen_;
  Keyboard* keyboard_ = nullptr;
  TimeSource* time_ = nullptr;
  ExerciseClock* clock_ = nullptr;
  Calendar* calendar_ = nullptr;
  Speaker* speaker_ = nullptr;
  Printer* printer_ = nullptr;
  Drives* drives_ = nullptr;
  Launcher* launcher_ = nullptr;
  Hardware hardware_;
  std::string support_phone_;
};

}  // namespace kestrave
