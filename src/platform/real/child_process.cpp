/*
 * Runs a helper program to its end while the caller waits, passing data through two scratch files
 * instead of pipes, so neither side can block on a full pipe. run_child fills the input file,
 * spawns the program with both files as its standard streams, and hands its process id to
 * wait_for, which polls until it ends or is killed. Only then is the output file read back, so
 * output written before a timeout is returned too.
 */
#include "platform/real/child_process.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/end_request.hpp"
#include "platform/file_descriptor.hpp"

extern char** environ;

namespace kestrave {

namespace {

constexpr std::size_t output_limit_bytes = 64 * 1024;

// An unnamed file in memory (or in the temporary folder), gone when closed.
FileDescriptor scratch_file(const char* name) {
  // Close-on-exec keeps this descriptor out of the child; the copies dup2 makes on the standard
  // streams do not inherit the flag and stay open.
  const int fd = ::memfd_create(name, MFD_CLOEXEC);
  if (fd >= 0) return FileDescriptor(fd);
  return FileDescriptor(::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
}

// The child moved the file offset it shares with us to the end of its output, so reading without
// the seek would find nothing. A failed seek gives an empty text.
std::string read_from_start(int fd) {
  std::string out;
  if (::lseek(fd, 0, SEEK_SET) != 0) return out;
  read_all(fd, out, output_limit_bytes);
  return out;
}

std::string variable_name(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// Changes apply in order, each first removing every entry of that name, so "A=1" followed by "A=2"
// leaves "A=2", and "A" after them leaves none.
std::vector<std::string> child_environment(const std::vector<std::string>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
  for (const std::string& change : changes) {
    const std::string name = variable_name(change);
    std::erase_if(env, [&](const std::string& entry) { return variable_name(entry) == name; });
    if (change.find('=') != std::string::npos) env.push_back(change);
  }
  return env;
}

// The pointers lead into texts, which must outlive them unchanged; the closing null marks the end
// of the list for the spawn call.
std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

// Waits for the child up to the time limit; kills it after that.
ChildResult wait_for(pid_t pid, std::chrono::milliseconds time_limit) {
  ChildResult result;
  const auto deadline = std::chrono::steady_clock::now() + time_limit;
  auto pause = std::chrono::milliseconds(1);
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) {
      result.outcome = ChildOutcome::cannot_start;
      result.error = std::strerror(errno);
      return result;
    }
    // A request to end the program ends the helper with it.
    if (end_requested() != 0) {
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      end_if_requested();
    }
    // Checked after waitpid, so a child that has already ended counts as exited even when the
    // limit has passed.
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      // The killed child must still be waited for, or it would stay a zombie.
      while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      result.outcome = ChildOutcome::timed_out;
      return result;
    }
    std::this_thread::sleep_for(pause);
    // The pauses run 1, 2, 4, 8, 16, then 20 ms: short helpers return quickly, long ones cost
    // little polling.
    pause = std::min(pause * 2, std::chrono::milliseconds(20));
  }
  result.outcome = ChildOutcome::exited;
  // An exit with 3 gives 3; death by SIGKILL (9) gives 137.
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace

ChildResult run_child(const ChildRequest& request) {
  ChildResult failed;
  if (request.argv.empty()) {
    failed.error = "no program named";
    return failed;
  }
  const FileDescriptor input = scratch_file("kestrave-input");
  const FileDescriptor output = scratch_file("kestrave-output");
  // Writing leaves the offset at the end, and the child shares it: without the rewind it would
  // read end of file at once.
  if (!input || !output || write_all(input.get(), request.input) != 0 || ::lseek(input.get(), 0, SEEK_SET) != 0) {
    failed.error = std::string("cannot make a scratch file: ") + std::strerror(errno);
    return failed;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.get(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output.get(), STDOUT_FILENO);
  // Both streams share one offset, so errors and output follow each other instead of overwriting.
  posix_spawn_file_actions_adddup2(&actions, output.get(), STDERR_FILENO);
  // The child starts with the usual signal dispositions, whatever ours are.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&defaults, sig);
  sigset_t no_mask;
  sigemptyset(&no_mask);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &no_mask);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<std::string> argv = request.argv;
  std::vector<std::string> env = child_environment(request.environment_changes);
  const std::vector<char*> argv_pointers = pointers(argv);
  const std::vector<char*> env_pointers = pointers(env);
  pid_t pid = -1;
  // posix_spawnp returns the error number itself, so rc is examined, not errno.
  const int rc =
      ::posix_spawnp(&pid, argv[0].c_str(), &actions, &attributes, argv_pointers.data(), env_pointers.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (rc != 0) {
    failed.outcome = rc == ENOENT ? ChildOutcome::not_found : ChildOutcome::cannot_start;
    failed.error = std::strerror(rc);
    return failed;
  }

  ChildResult result = wait_for(pid, request.time_limit);
  result.output = read_from_start(output.get());
  return result;
}

}  // namespace kestrave
