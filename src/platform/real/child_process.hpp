// Runs a helper program (the print spooler's lp) the safe way: found on
// PATH and started directly, never through a shell, its standard input read
// from the bytes given and its output collected, with a time limit.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace kestrave {

enum class ChildOutcome {
  exited,        // ran to its end; exit_status holds its status
  not_found,     // no such program on PATH
  cannot_start,  // found but could not be started
  timed_out,     // did not end in time and was killed
};

struct ChildResult {
  ChildOutcome outcome = ChildOutcome::cannot_start;
  int exit_status = -1;  // a program killed by a signal counts as 128 + the signal
  std::string output;    // its standard output and error together (the first 64 KiB)
  std::string error;     // why it could not be started
};

struct ChildRequest {
  std::vector<std::string> argv;                 // argv[0] is looked up on PATH
  std::string_view input;                        // its standard input
  std::vector<std::string> environment_changes;  // NAME=VALUE replaces NAME; a bare NAME removes it
  std::chrono::milliseconds time_limit{30000};
};

ChildResult run_child(const ChildRequest& request);

}  // namespace kestrave
