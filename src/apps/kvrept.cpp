// kvrept: the progress report program.
#include "platform/real/program_runner.hpp"
#include "report/report_program.hpp"
#include "report/report_views.hpp"

int main(int argc, char** argv) {
  const kestrave::ProgramInfo info{"kvrept",
                                   "Kestrave's progress report: the student's readings as a table and a graph."};
  // The Reporter is built inside the callback because the machine arrives only as its argument,
  // and it is destroyed before control returns to run_program.
  return kestrave::run_program(info, argc, argv, [](kestrave::Machine& machine) {
    kestrave::Reporter reporter(machine);
    kestrave::run_report_program(reporter, kestrave::report_views());
  });
}
