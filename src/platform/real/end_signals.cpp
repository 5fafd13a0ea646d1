#include "platform/real/end_signals.hpp"

#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <csignal>

#include "platform/end_request.hpp"
#include "platform/real/signal_wake.hpp"
#include "platform/real/terminal.hpp"

namespace kestrave {

namespace {

// How long the program may take to end by itself after the first signal.
constexpr suseconds_t watchdog_us = 700'000;

volatile std::sig_atomic_t first_signal = 0;

void on_watchdog(int) {
  if (first_signal == 0) return;  // a timer this program did not set
  Terminal::restore_from_signal_handler();
  ::_exit(exit_status_of_signal(first_signal != 0 ? first_signal : SIGTERM));
}

void on_end_signal(int signo) {
  request_end(signo);
  wake_from_signal();
  if (first_signal != 0) return;
  first_signal = signo;
  itimerval timer{};
  timer.it_value.tv_usec = watchdog_us;
  ::setitimer(ITIMER_REAL, &timer, nullptr);
}

void install(int signo, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (const int other : {SIGINT, SIGTERM, SIGHUP, SIGALRM}) sigaddset(&action.sa_mask, other);
  action.sa_flags = 0;  // no SA_RESTART: a blocked call returns at once
  sigaction(signo, &action, nullptr);
}

}  // namespace

void install_end_signal_handlers() {
  // A timer survives the exec of a program started in another's place:
  // one the program before set is stopped here.
  const itimerval stopped{};
  ::setitimer(ITIMER_REAL, &stopped, nullptr);
  signal_wake_fd();
  install(SIGALRM, on_watchdog);
  for (const int signo : {SIGINT, SIGTERM, SIGHUP}) install(signo, on_end_signal);
}

bool end_signal_received() { return end_requested() != 0; }

}  // namespace kestrave
