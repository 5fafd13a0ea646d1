// A run of kvdisk stopped at one of its steps as a kill stops it: the run
// is a process of its own (forked), and its step hook sends it SIGKILL.
// Nothing of the run's own cleanup (destructors, handlers) takes place.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kestrave::testing {

using StepHook = std::function<void(const std::string& done)>;
using HookedRun = std::function<void(const StepHook& step)>;

// The steps a whole run tells, in order (run here, not killed).
inline std::vector<std::string> steps_of(const HookedRun& run) {
  std::vector<std::string> seen;
  run([&](const std::string& done) { seen.push_back(done); });
  return seen;
}

// Runs `run` in a child killed right after its step k (from 0); true when
// it was killed there.
inline bool killed_at(std::size_t k, const HookedRun& run) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    std::size_t n = 0;
    try {
      run([&](const std::string&) {
        if (n++ == k) ::kill(::getpid(), SIGKILL);
      });
    } catch (...) {
      ::_exit(3);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The folder made again as `saved` holds it (a kill's state, for each of
// the ways it is finished).
inline void restore_folder(const std::filesystem::path& saved, const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  fs::remove_all(dir);
  fs::copy(saved, dir, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

inline void save_folder(const std::filesystem::path& dir, const std::filesystem::path& saved) {
  restore_folder(dir, saved);
}

}  // namespace kestrave::testing
