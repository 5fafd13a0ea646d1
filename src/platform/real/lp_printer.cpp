/*
 * Gathers the bytes of one print job in memory and runs the lp command on them when the job is
 * closed. Opening empties the buffer, and writing adds to it in the form the queue takes. Closing
 * builds the command line from the queue, passes the job to the child process, logs what came back
 * and turns a failed run into a PC error.
 */
#include "platform/real/lp_printer.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "platform/cp437.hpp"
#include "platform/pc_error.hpp"
#include "platform/real/diagnostics_log.hpp"

namespace kestrave {

namespace {

// What lp says (in the C locale it is started in) when the queue it was
// given, or any queue at all, is not there.
constexpr std::array<std::string_view, 7> no_queue_phrases = {
    "no default destination",   "does not exist",    "not found",          "unknown destination",
    "scheduler not responding", "unable to connect", "connection refused",
};

bool contains_without_case(std::string_view text, std::string_view phrase) {
  // tolower is undefined for negative values other than EOF, so each char goes through unsigned
  // char first.
  const auto it = std::search(text.begin(), text.end(), phrase.begin(), phrase.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
  return it != text.end();
}

void log_lp_output(const ChildResult& result) {
  if (!result.output.empty()) log_line("lp: " + result.output);
  if (!result.error.empty()) log_line("cannot start lp: " + result.error);
}

}  // namespace

std::optional<LpQueue> parse_lp_setting(std::string_view setting) {
  constexpr std::array<std::pair<std::string_view, bool>, 2> kinds = {{{"lp-raw", true}, {"lp", false}}};
  for (const auto& [prefix, raw] : kinds) {
    if (setting == prefix) return LpQueue{"", raw};
    // The + 1 asks for at least one character after the colon: "lp:office" gives the destination
    // "office", while "lp:" alone is no queue. "lp-raw:x" cannot pass for "lp", as its third
    // character is a dash and not a colon.
    if (setting.size() > prefix.size() + 1 && setting.substr(0, prefix.size()) == prefix &&
        setting[prefix.size()] == ':')
      return LpQueue{std::string(setting.substr(prefix.size() + 1)), raw};
  }
  return std::nullopt;
}

std::vector<std::string> lp_command(const LpQueue& queue) {
  std::vector<std::string> argv = {"lp"};
  if (!queue.destination.empty()) argv.insert(argv.end(), {"-d", queue.destination});
  if (queue.raw) argv.insert(argv.end(), {"-o", "raw"});
  return argv;
}

int lp_error_code(const ChildResult& result) {
  switch (result.outcome) {
    case ChildOutcome::not_found:
    case ChildOutcome::cannot_start: return err::device_unavailable;
    case ChildOutcome::timed_out: return err::device_timeout;
    case ChildOutcome::exited: break;
  }
  // The exit status decides before the text does, so a phrase from the list in the output of a
  // successful run raises no error.
  if (result.exit_status == 0) return 0;
  for (std::string_view phrase : no_queue_phrases)
    if (contains_without_case(result.output, phrase)) return err::device_unavailable;
  return err::device_timeout;
}

void LpPrinter::open() {
  job_.clear();
  open_ = true;
}

void LpPrinter::write(std::string_view bytes) {
  if (!open_) raise_pc_error(err::bad_file_number, Location::lp_write, "printer not open");
  job_.append(queue_.raw ? std::string(bytes) : printout_utf8(bytes));
}

void LpPrinter::control(std::string_view bytes) {
  if (!open_) raise_pc_error(err::bad_file_number, Location::lp_write, "printer not open");
  if (queue_.raw) job_.append(bytes);
}

void LpPrinter::close() {
  if (!open_) return;
  // The printer is marked closed and the buffer emptied before lp runs, so after a failed job a
  // second close returns at once and the next open starts afresh.
  open_ = false;
  const std::string job = std::move(job_);
  job_.clear();
  // An empty job prints nothing (lp would refuse an empty input).
  if (job.empty()) return;
  // lp's messages in the C locale, so that they can be told apart.
  const ChildRequest request{lp_command(queue_), job, {"LC_ALL=C", "LANGUAGE"}};
  const ChildResult result = run_child(request);
  log_lp_output(result);
  if (const int code = lp_error_code(result); code != 0)
    raise_pc_error(code, Location::lp_close, "lp did not take the print job (" + result.output + result.error + ")");
}

// Drops the job without running lp; a close that follows finds the printer not open and does
// nothing.
void LpPrinter::abandon() {
  open_ = false;
  job_.clear();
}

}  // namespace kestrave
