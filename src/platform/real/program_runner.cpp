#include "platform/real/program_runner.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/drive_folder.hpp"
#include "platform/pc_error.hpp"
#include "platform/real/diagnostics_log.hpp"
#include "platform/real/lp_printer.hpp"
#include "platform/real/real_machine.hpp"
#include "platform/real/terminal.hpp"
#include "platform/real/terminal_fitness.hpp"
#include "platform/real/terminal_keyboard.hpp"
#include "platform/settings.hpp"

namespace kestrave {

namespace fs = std::filesystem;

namespace {

// The project's version, given by the build.
constexpr const char* version = KESTRAVE_VERSION;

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

// Executes a program in this process's place with no arguments, the
// calendar's date handed to it in its environment; returns when it failed.
class InPlaceExec : public ProgramStarter {
 public:
  InPlaceExec(int saved_stderr, std::string state_dir, std::string name)
      : saved_stderr_(saved_stderr), state_dir_(std::move(state_dir)), name_(std::move(name)) {}

  void start(const std::string& host_path, const CalendarDate& date) override {
    const std::string variable = std::string(handed_date_variable) + "=";
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e)
      if (!std::string_view(*e).starts_with(variable)) entries.emplace_back(*e);
    entries.push_back(variable + handed_date_text(date, static_cast<long>(::getpid())));
    std::vector<char*> envp;
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::string path = host_path;
    char* const args[] = {path.data(), nullptr};
    if (saved_stderr_ >= 0) ::dup2(saved_stderr_, STDERR_FILENO);
    ::execve(path.c_str(), args, envp.data());
    const int error = errno;
    redirect_diagnostics(state_dir_, name_);
    log_line("cannot start " + host_path + ": " + std::strerror(error));
  }

 private:
  int saved_stderr_;
  std::string state_dir_;
  std::string name_;
};

// The calendar date handed over by the program that started this one, if
// any; it is not passed on to what this one starts in other ways.
std::optional<CalendarDate> take_handed_date() {
  std::optional<CalendarDate> date;
  if (const char* text = std::getenv(handed_date_variable))
    date = read_handed_date(text, static_cast<long>(::getpid()));
  ::unsetenv(handed_date_variable);
  return date;
}

// The first argument the program does not take, said as the GNU tools
// say it. The program takes --help, -h or --version alone, or nothing.
std::string command_line_fault(const std::vector<std::string>& args) {
  const auto alone = [](const std::string& arg) { return arg == "--help" || arg == "-h" || arg == "--version"; };
  const std::string& arg = alone(args.front()) && args.size() > 1 ? args[1] : args.front();
  if (arg.starts_with("--") && !alone(arg)) return "unrecognized option '" + arg + "'";
  if (arg.size() > 1 && arg[0] == '-' && !alone(arg)) return std::string("invalid option -- '") + arg[1] + "'";
  return "extra operand '" + arg + "'";
}

}  // namespace

int run_program(const ProgramInfo& info, int argc, char** argv, const std::function<void(Machine&)>& program) {
  if (argc > 1) {
    const std::string arg = argv[1];
    if (argc == 2 && (arg == "--help" || arg == "-h")) {
      std::cout << "Usage: " << info.name << " [--help | --version]\n" << info.summary << "\n\n" << settings_help();
      return 0;
    }
    if (argc == 2 && arg == "--version") {
      std::cout << info.name << " (Kestrave) " << version << "\n";
      return 0;
    }
    std::cerr << info.name << ": " << command_line_fault(std::vector<std::string>(argv + 1, argv + argc)) << "\n"
              << "Try '" << info.name << " --help' for more information.\n";
    return 2;
  }

  // Named as the program in ps and top, whatever name started it (a link
  // on drive A, say).
  ::prctl(PR_SET_NAME, info.name.c_str(), 0, 0, 0);
  set_log_program(info.name);
  const std::optional<CalendarDate> handed_date = take_handed_date();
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
  if (const std::optional<std::string> unfit = terminal_unfit_reason()) {
    std::cerr << info.name << ": " << *unfit << ".\n";
    return 2;
  }
  // The data folder (and the printer file's, which holds printed
  // progress) is made for the user alone.
  if (settings.drive_b_default) create_private_folders(settings.drive_b_dir);
  // A folder a setting names must be there: a misspelt one is named where
  // it is refused, not made.
  if (settings.printer_default) create_private_folders(fs::path(settings.printer).parent_path().string());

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
  int status = 0;
  try {
    InPlaceExec exec(saved_stderr, settings.state_dir, info.name);
    RealMachine machine(settings, exec, handed_date);
    program(machine);
  } catch (const ProgramExit& e) {
    status = e.status;
  } catch (const std::exception& e) {
    Terminal::restore();
    say(e.what());
    log_line(e.what());
    return 1;
  }
  Terminal::restore();
  return status;
}

}  // namespace kestrave
