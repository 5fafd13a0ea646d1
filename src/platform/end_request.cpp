/*
 * Holds the number of the last signal that asked for an end, until ordinary code turns it into
 * ProgramExit.
 */
#include "platform/end_request.hpp"

#include <csignal>

#include "platform/pc_error.hpp"

namespace kestrave {

namespace {
volatile std::sig_atomic_t end_signal = 0;
}

void request_end(int signo) { end_signal = signo; }

int end_requested() { return end_signal; }

void end_if_requested() {
  if (end_signal != 0) throw ProgramExit{exit_status_of_signal(end_signal)};
}

}  // namespace kestrave
