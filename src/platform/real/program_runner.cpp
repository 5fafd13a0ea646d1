#include "platform/real/program_runner.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/pc_error.hpp"
#include "platform/real/lp_printer.hpp"
#include "platform/real/real_machine.hpp"
#include "platform/real/terminal.hpp"
#include "platform/real/terminal_keyboard.hpp"
#include "platform/settings.hpp"

namespace kestrave {

namespace fs = std::filesystem;

namespace {

// The project's version, given by the build.
constexpr const char* version = KESTRAVE_VERSION;

constexpr const char* settings_help =
    "Settings (environment variables):\n"
    "  KESTRAVE_DRIVE_A        folder of drive A (program and readings disks)\n"
    "  KESTRAVE_DRIVE_B        folder of drive B (the data disk)\n"
    "  KESTRAVE_DRIVES         number of diskette drives, 1-4 (default 2)\n"
    "  KESTRAVE_DISPLAY        color or mono (default color)\n"
    "  KESTRAVE_MACHINE        pc or pcjr (default pc)\n"
    "  KESTRAVE_PRINTER        a file to append printer output to, lp[:DEST] or lp-raw[:DEST]\n"
    "  KESTRAVE_SOUND          on, off or wav:FILE (default on)\n"
    "  KESTRAVE_SUPPORT_PHONE  the support number the report program shows\n";

std::string program_dir() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

std::optional<std::string> env(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  if (!v) return std::nullopt;
  return std::string(v);
}

// While the screen is up, the program's own diagnostics go to a log file.
void redirect_diagnostics(const std::string& state_dir, const std::string& name) {
  std::error_code ec;
  fs::create_directories(state_dir, ec);
  const std::string path = state_dir + "/" + name + ".log";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null_fd >= 0) {
      ::dup2(null_fd, STDERR_FILENO);
      ::close(null_fd);
    }
    return;
  }
  ::dup2(fd, STDERR_FILENO);
  ::close(fd);
}

}  // namespace

int run_program(const ProgramInfo& info, int argc, char** argv, const std::function<void(Machine&)>& program) {
  if (argc > 1) {
    const std::string arg = argv[1];
    if (argc == 2 && (arg == "--help" || arg == "-h")) {
      std::cout << "Usage: " << info.name << " [--help | --version]\n" << info.summary << "\n\n" << settings_help;
      return 0;
    }
    if (argc == 2 && arg == "--version") {
      std::cout << info.name << " (Kestrave) " << version << "\n";
      return 0;
    }
    std::cerr << "Usage: " << info.name << " [--help | --version]\n" << info.name << " takes no arguments.\n";
    return 2;
  }

  MachineSettings settings;
  try {
    settings = read_settings(env, program_dir());
  } catch (const SettingError& e) {
    std::cerr << info.name << ": " << e.what() << "\n";
    return 2;
  }
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::cerr << info.name << ": standard input and output must be a terminal (it is a full-screen program).\n";
    return 2;
  }
  if (settings.drive_b_default) {
    std::error_code ec;
    fs::create_directories(settings.drive_b_dir, ec);
  }
  if (!parse_lp_setting(settings.printer)) {
    std::error_code ec;
    fs::create_directories(fs::path(settings.printer).parent_path(), ec);
  }

  // Kept for the messages after the screen is gone; not passed on to a
  // program started in this one's place.
  const int saved_stderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  redirect_diagnostics(settings.state_dir, info.name);
  auto say = [&](const std::string& text) {
    if (saved_stderr >= 0) {
      const std::string line = info.name + ": " + text + "\n";
      [[maybe_unused]] const ssize_t n = ::write(saved_stderr, line.data(), line.size());
    }
  };

  install_end_signal_handlers();
  std::optional<std::string> next_program;
  int status = 0;
  try {
    RealMachine machine(settings);
    program(machine);
  } catch (const ProgramExit& e) {
    status = e.status;
  } catch (const ProgramStart& s) {
    next_program = s.host_path;
  } catch (const std::exception& e) {
    Terminal::restore();
    say(e.what());
    std::cerr << info.name << ": " << e.what() << "\n";
    return 1;
  }
  Terminal::restore();
  if (next_program) {
    if (saved_stderr >= 0) ::dup2(saved_stderr, STDERR_FILENO);
    char* const args[] = {next_program->data(), nullptr};
    ::execv(next_program->c_str(), args);
    std::cerr << info.name << ": cannot start " << *next_program << ": " << std::strerror(errno) << "\n";
    return 1;
  }
  return status;
}

}  // namespace kestrave
