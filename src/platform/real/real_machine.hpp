// The real machine: the terminal, the host's clock and calendar, the sound
// device, the printer and the drive folders named by the settings.
#pragma once

#include <memory>

#include "platform/machine.hpp"
#include "platform/settings.hpp"

namespace kestrave {

class RealMachine : public Machine {
 public:
  explicit RealMachine(const MachineSettings& settings);
  ~RealMachine() override;
  std::int64_t free_memory_bytes() override;

 private:
  struct Devices;
  std::unique_ptr<Devices> devices_;
};

}  // namespace kestrave
