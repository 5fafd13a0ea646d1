// Runs the report program on the fake machine until its key script has run
// out (or it starts another program).
#pragma once

#include "report/report_program.hpp"
#include "support/program_run.hpp"

namespace kestrave::testing {

struct ReportRun : ProgramRun {
  explicit ReportRun(FakeMachine& machine) : ProgramRun(machine), r(machine) {}

  RunEnd run(const ReportViews& views = {}) {
    return run_program([&] { run_report_program(r, views); });
  }

  Reporter r;
};

}  // namespace kestrave::testing
