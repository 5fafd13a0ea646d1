// What every scenario run of a program shares: the fake machine, a run to
// the end of its key script (or until the program leaves), and the screen
// it left.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/fake/fake_machine.hpp"
#include "platform/pc_error.hpp"

namespace kestrave::testing {

// A second of the fake machine's clock, which counts in microseconds.
inline constexpr std::int64_t second_us = 1'000'000;

enum class RunEnd { script_ended, exited, started_program };

struct ProgramRun {
  explicit ProgramRun(FakeMachine& machine) : m(machine) {}

  // Runs the program until its script has run out, it exits or it starts
  // another program (whose host path is kept in `started`).
  RunEnd run_program(const std::function<void()>& program) {
    try {
      program();
    } catch (const ScriptEnded&) {
      return RunEnd::script_ended;
    } catch (const ProgramExit&) {
      return RunEnd::exited;
    } catch (const ProgramStart& s) {
      started = s.host_path;
      started_date = s.date;
      return RunEnd::started_program;
    }
    return RunEnd::script_ended;
  }

  std::string row(int r) const { return m.screen().row_text(r); }
  std::string at(int r, int c, int length) const { return m.screen().text_at(r, c, length); }

  FakeMachine& m;
  std::optional<std::string> started;
  std::optional<CalendarDate> started_date;  // the date handed to it
};

}  // namespace kestrave::testing
