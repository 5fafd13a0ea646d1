// How truly the pacing keeps to the speed it shows: a window line of the
// on-screen reading at several delay settings, timed on the host's clock.
// The counter "error_ms" is how much longer (or shorter) the line lasted
// than (words / lines) x 60 / speed seconds.
#include <benchmark/benchmark.h>

#include <chrono>

#include "headless_machine.hpp"
#include "shell/run_state.hpp"
#include "skills/exercise_timing.hpp"

namespace kestrave {
namespace {

void window_line(benchmark::State& state) {
  HeadlessMachine machine;
  Trainer t(machine);
  Pacing pacing;
  pacing.delay_setting = static_cast<int>(state.range(0));
  const double words = 300;
  const double lines = 30;
  const double ideal_s = words / lines * 60.0 / pacing_speed(pacing.delay_setting);
  double error_s = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    window_line_wait(t, pacing, words, lines);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    error_s += took.count() - ideal_s;
    state.SetIterationTime(took.count());
  }
  state.counters["ideal_ms"] = ideal_s * 1e3;
  state.counters["error_ms"] = benchmark::Counter(error_s * 1e3, benchmark::Counter::kAvgIterations);
}
BENCHMARK(window_line)->Arg(0)->Arg(39)->Arg(40)->Arg(60)->UseManualTime()->Iterations(20);

void timed_wait_of_one_second(benchmark::State& state) {
  HeadlessMachine machine;
  Trainer t(machine);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    machine.clock().reset();
    while (machine.clock().ticks() < 18) machine.keyboard().idle();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
  }
}
BENCHMARK(timed_wait_of_one_second)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace kestrave

BENCHMARK_MAIN();
