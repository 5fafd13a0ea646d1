// The printer as a CUPS queue: each job, from open to close, is collected
// and handed to the spooler's lp command on close, as UTF-8 text for CUPS
// to lay out (control codes left out), or with "-o raw" as the PC's bytes
// for a printer that takes its character set and control codes itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.hpp"
#include "platform/real/child_process.hpp"

namespace kestrave {

struct LpQueue {
  std::string destination;  // empty: lp's default destination
  bool raw = false;
  bool operator==(const LpQueue&) const = default;
};

// "lp", "lp:DEST", "lp-raw", "lp-raw:DEST"; any other text is not a queue
// (it names a printer file).
std::optional<LpQueue> parse_lp_setting(std::string_view setting);

// The command line that prints one job from standard input.
std::vector<std::string> lp_command(const LpQueue& queue);

// The printer error of an lp run that did not print: a missing command or
// printer, or lp saying there is no such destination, is the device being
// unavailable; any other refusal, or no answer in time, a device timeout.
// 0 for a job that was taken.
int lp_error_code(const ChildResult& result);

class LpPrinter : public Printer {
 public:
  explicit LpPrinter(LpQueue queue) : queue_(std::move(queue)) {}
  void open() override;
  void write(std::string_view bytes) override;
  void control(std::string_view bytes) override;
  void close() override;
  void abandon() override;

 private:
  LpQueue queue_;
  bool open_ = false;
  std::string job_;
};

}  // namespace kestrave
