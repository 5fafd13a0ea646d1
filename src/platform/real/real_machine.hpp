// The real machine: the terminal, the host's clock and calendar, the sound
// device, the printer and the drive folders named by the settings.
#pragma once

#include <memory>
#include <optional>

#include "platform/machine.hpp"
#include "platform/settings.hpp"

namespace kestrave {

class RealMachine : public Machine {
 public:
  // exec replaces the process by another program (after the terminal was
  // handed back); handed_date is the calendar date handed over by the
  // program that started this one.
  RealMachine(const MachineSettings& settings, ProgramStarter& exec, std::optional<CalendarDate> handed_date);
  ~RealMachine() override;
  std::int64_t free_memory_bytes() override;
  void log(const std::string& text) override;

 private:
  struct Devices;
  std::unique_ptr<Devices> devices_;
};

}  // namespace kestrave
