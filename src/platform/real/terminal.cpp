// The real terminal under the emulated screen. ncursesw draws the 80 x 25
// cells at the top-left corner of the terminal (on a terminal of 24 rows
// rows 2 to 25, the frame's top edge left out), each in the look that
// cell_look gives it (the CP437 glyph or its ASCII look-alike, the PC's
// colours); the keyboard bytes are read raw from standard input and decoded
// elsewhere, so curses never reads the keyboard.
#include "platform/real/terminal.hpp"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/real/cell_look.hpp"
#include "platform/real/cell_writer.hpp"
#include "platform/real/signal_wake.hpp"
#include "platform/real/size_request.hpp"

namespace kestrave {

namespace {

// Set while curses owns the terminal; restore() clears it. A signal handler
// may read it, hence its type.
volatile std::sig_atomic_t curses_active = 0;
// Set by SIGWINCH: the terminal changed size.
volatile std::sig_atomic_t resize_pending = 0;
// Set by SIGTSTP: the program is to stop (as Ctrl-Z stops it), the
// terminal handed back first.
volatile std::sig_atomic_t stop_pending = 0;
// Set by SIGCONT: the program went on after a stop; the terminal may have
// been changed meanwhile.
volatile std::sig_atomic_t continued = 0;

constexpr std::array<int, 4> fatal_signals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};

// What a signal handler needs to put the terminal back without curses: the
// modes the terminal had before curses took it, and the bytes that leave
// the full screen (attributes off, cursor shown, the alternate screen left).
struct termios shell_modes {};
volatile std::sig_atomic_t shell_modes_saved = 0;
std::array<char, 256> leave_bytes{};
std::size_t leave_length = 0;

void note_leave_sequence() {
  leave_length = 0;
  for (const char* capability : {"sgr0", "cnorm", "rmcup"}) {
    const char* text = tigetstr(capability);
    if (text == nullptr || text == reinterpret_cast<const char*>(-1)) continue;
    const std::size_t length = std::strlen(text);
    if (leave_length + length > leave_bytes.size()) break;
    std::memcpy(leave_bytes.data() + leave_length, text, length);
    leave_length += length;
  }
}

// The looks name the terminal's colours by curses' numbers.
static_assert(terminal_colour::black == COLOR_BLACK && terminal_colour::red == COLOR_RED &&
              terminal_colour::green == COLOR_GREEN && terminal_colour::yellow == COLOR_YELLOW &&
              terminal_colour::blue == COLOR_BLUE && terminal_colour::magenta == COLOR_MAGENTA &&
              terminal_colour::cyan == COLOR_CYAN && terminal_colour::white == COLOR_WHITE);

void on_resize(int) {
  resize_pending = 1;
  wake_from_signal();
}

void on_stop(int) {
  stop_pending = 1;
  wake_from_signal();
}

void on_continue(int) {
  continued = 1;
  wake_from_signal();
}

// A crash puts the terminal back before the default action ends the
// program (the handler is installed one-shot, so raise() gets that action).
void on_fatal_signal(int signo) {
  Terminal::restore_from_signal_handler();
  raise(signo);
}

struct sigaction make_action(void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  return action;
}

// The terminal's size from the kernel (0 x 0 when it will not say).
winsize terminal_size() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) size = winsize{};
  return size;
}

// Asks an xterm-like terminal to grow to at least 80 x 25 (CSI 8;rows;cols t).
// Terminals that do not know the request ignore it; the Linux console is
// not asked, it cannot change size this way.
void request_enough_size() {
  const winsize size = terminal_size();
  if (size.ws_col >= screen_cols && size.ws_row >= screen_rows) return;
  const char* term = std::getenv("TERM");
  if (term != nullptr && std::string_view(term).starts_with("linux")) return;
  const std::string request = "\x1b[8;" + std::to_string(std::max<int>(size.ws_row, screen_rows)) + ";" +
                              std::to_string(std::max<int>(size.ws_col, screen_cols)) + "t";
  [[maybe_unused]] const auto written = write(STDOUT_FILENO, request.data(), request.size());
}

// The cursor as the screen wants it: 0 hidden, 1 normal, 2 a block-ish
// shape (from scan line 3 or above).
int cursor_visibility(const Screen& screen) {
  if (!screen.cursor_visible()) return 0;
  return screen.cursor_start_line() <= 3 ? 2 : 1;
}

// Shows the cursor so. The normal visible cursor comes first, as every
// terminal honours it: the very visible one alone leaves the cursor hidden
// under tmux and GNU screen. The block is then asked for where the terminal
// has one; where it is refused the normal cursor stays.
void set_cursor(int visibility) {
  if (visibility == 0) {
    curs_set(0);
    return;
  }
  if (curs_set(1) == ERR || visibility == 2) curs_set(2);
}

// A terminfo string, empty where the terminal has none.
std::string capability(const char* name) {
  const char* text = tigetstr(name);
  if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return {};
  return text;
}

// A parameterised terminfo string filled in; empty where there is none.
template <typename... Args>
std::string filled(const std::string& format, Args... args) {
  if (format.empty()) return {};
  const char* text = tiparm(format.c_str(), args...);
  return text == nullptr ? std::string() : std::string(text);
}

// The sequences the cell writer uses, from the terminal's terminfo entry.
// Where its colours and attributes are ECMA-48's (as xterm, tmux, GNU
// screen and the Linux console have them), one SGR sets them all.
TerminalCodes terminal_codes() {
  TerminalCodes codes;
  codes.all_off = capability("sgr0");
  codes.bold = capability("bold");
  codes.reverse = capability("rev");
  codes.blink = capability("blink");
  const std::string setaf = capability("setaf");
  const std::string setab = capability("setab");
  const std::string cup = capability("cup");
  const std::string hpa = capability("hpa");
  const std::string cub = capability("cub");
  const std::string cuf = capability("cuf");
  if (!setaf.empty()) codes.foreground = [setaf](short c) { return filled(setaf, static_cast<int>(c)); };
  if (!setab.empty()) codes.background = [setab](short c) { return filled(setab, static_cast<int>(c)); };
  if (!cup.empty()) codes.move = [cup](int row, int col) { return filled(cup, row, col); };
  if (!hpa.empty()) codes.to_column = [hpa](int col) { return filled(hpa, col); };
  if (!cub.empty()) codes.left = [cub](int n) { return filled(cub, n); };
  codes.left_one = capability("cub1");
  if (!cuf.empty()) codes.right = [cuf](int n) { return filled(cuf, n); };
  const TerminalCodes ansi = ansi_codes();
  codes.ansi_attributes = codes.bold == ansi.bold && codes.reverse == ansi.reverse &&
                          (codes.blink.empty() || codes.blink == ansi.blink) && codes.foreground && codes.background &&
                          codes.foreground(1) == ansi.foreground(1) && codes.foreground(9) == ansi.foreground(9) &&
                          codes.background(2) == ansi.background(2);
  codes.wraps_at_last_cell = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  return codes;
}

// Writes all the bytes, as the terminal takes them.
void write_all(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out{STDOUT_FILENO, POLLOUT, 0};
      poll(&out, 1, 100);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;  // the terminal is gone
    }
  }
}

bool locale_is_utf8() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

}  // namespace

struct Terminal::State {
  const Screen& screen;
  SCREEN* curses = nullptr;
  bool utf8 = false;
  ColourMode colours = ColourMode::none;
  std::optional<CellWriter> writer{};  // the cells' bytes, made once curses knows the terminal
  std::array<CellLook, screen_rows * screen_cols> looks{};
  bool shown_valid = false;  // false: the next refresh redraws every cell
  std::uint64_t shown_generation = 0;
  int shown_cursor_row = -1;
  int shown_cursor_col = -1;
  int shown_visibility = -1;  // as curs_set takes it; -1 unknown
  bool showing_size_request = false;
  bool input_closed = false;
  int hidden_rows = 0;  // screen rows left out at the top (a terminal of 24 rows)
  struct sigaction old_resize_action {};
  struct sigaction old_stop_action {};
  struct sigaction old_continue_action {};
  std::array<struct sigaction, fatal_signals.size()> old_fatal_actions{};

  void set_up_colours(bool monochrome);
  void update_cells(bool all);
  void show_size_request();
};

void Terminal::State::set_up_colours(bool monochrome) {
  if (monochrome || !has_colors() || start_color() != OK) return;
  if (COLORS >= 16 && COLOR_PAIRS >= 129) {
    colours = ColourMode::sixteen;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 16; ++fg) {
        const short pair = colour_pair(colours, fg, bg);
        if (pair != 0) init_pair(pair, terminal_colour_of(fg), terminal_colour_of(bg));
      }
    }
  } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    colours = ColourMode::eight;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 8; ++fg) {
        const short pair = colour_pair(colours, fg, bg);
        if (pair != 0 && pair < COLOR_PAIRS) init_pair(pair, terminal_colour_of(fg), terminal_colour_of(bg));
      }
    }
  }
}

// The terminal brought up to date with the screen buffer and the cursor.
// Curses set the terminal up and clears it for a whole redraw; the cells
// themselves are written by the cell writer, which keeps the terminal's
// colours from one update to the next and sends only what changed.
void Terminal::State::update_cells(bool all) {
  if (all) {
    clearok(curscr, TRUE);
    erase();
    ::refresh();  // the screen cleared, and whatever curses holds sent first
    // Curses clears to its normal colours, the PC's 7 on 0.
    writer->cleared(cell_look(' ', 0x07, colours, COLOR_PAIRS, utf8));
  }
  const auto& bytes = screen.bytes();
  for (int i = 0; i < screen_rows * screen_cols; ++i)
    looks[static_cast<std::size_t>(i)] = cell_look(
        bytes[static_cast<std::size_t>(i) * 2], bytes[static_cast<std::size_t>(i) * 2 + 1], colours, COLOR_PAIRS, utf8);
  const int visibility = cursor_visibility(screen);
  if (visibility != shown_visibility) {
    set_cursor(visibility);
    shown_visibility = visibility;
  }
  shown_cursor_row = std::clamp(screen.cursor_row(), 1, screen_rows);
  shown_cursor_col = std::clamp(screen.cursor_col(), 1, screen_cols);
  // A hidden cursor is left wherever the update ended: moving it would cost
  // bytes and show nothing.
  std::optional<std::pair<int, int>> cursor;
  if (visibility != 0) cursor = std::pair{std::max(shown_cursor_row - 1 - hidden_rows, 0), shown_cursor_col - 1};
  const std::span<const CellLook> shown_rows(looks.data() + static_cast<std::size_t>(hidden_rows) * screen_cols,
                                             looks.size() - static_cast<std::size_t>(hidden_rows) * screen_cols);
  write_all(writer->update(shown_rows, screen_cols, cursor, utf8));
  shown_valid = true;
  shown_generation = screen.generation();
}

// Shown instead of the screen while the terminal is smaller than 80 x 25.
void Terminal::State::show_size_request() {
  clearok(curscr, TRUE);  // curses never drew the cells the terminal shows
  erase();
  for (const PlacedText& line : size_request_lines(COLS, LINES)) mvaddstr(line.row, line.col, line.text.c_str());
  if (shown_visibility != 0) curs_set(0);
  shown_visibility = 0;
  ::refresh();
  showing_size_request = true;
  shown_valid = false;
}

Terminal::Terminal(const Screen& screen, bool monochrome) {
  std::setlocale(LC_ALL, "");
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw std::runtime_error("standard input and output must be a terminal (this program runs full screen)");
  }
  if (curses_active != 0) throw std::logic_error("the terminal is already open");
  std::unique_ptr<State> state(new State{.screen = screen});
  state->utf8 = locale_is_utf8();
  request_enough_size();

  // Installed before curses starts, so that curses keeps its hands off
  // SIGWINCH. SA_RESTART: other system calls go on; the wait for input
  // (ppoll) ends anyway, as poll calls always do.
  const struct sigaction resize_action = make_action(on_resize, SA_RESTART);
  sigaction(SIGWINCH, &resize_action, &state->old_resize_action);
  // Ctrl-Z arrives as a byte (raw mode); a SIGTSTP sent from elsewhere is
  // taken the same way, at the next look at the terminal.
  signal_wake_fd();
  const struct sigaction stop_action = make_action(on_stop, SA_RESTART);
  sigaction(SIGTSTP, &stop_action, &state->old_stop_action);
  const struct sigaction continue_action = make_action(on_continue, SA_RESTART);
  sigaction(SIGCONT, &continue_action, &state->old_continue_action);
  const struct sigaction fatal_action = make_action(on_fatal_signal, SA_RESETHAND);
  for (std::size_t i = 0; i < fatal_signals.size(); ++i) {
    sigaction(fatal_signals[i], &fatal_action, &state->old_fatal_actions[i]);
  }
  shell_modes_saved = tcgetattr(STDIN_FILENO, &shell_modes) == 0 ? 1 : 0;
  state->curses = newterm(nullptr, stdout, stdin);
  if (state->curses == nullptr) {
    sigaction(SIGWINCH, &state->old_resize_action, nullptr);
    sigaction(SIGTSTP, &state->old_stop_action, nullptr);
    sigaction(SIGCONT, &state->old_continue_action, nullptr);
    for (std::size_t i = 0; i < fatal_signals.size(); ++i) {
      sigaction(fatal_signals[i], &state->old_fatal_actions[i], nullptr);
    }
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("cannot use the terminal of type \"") + (term ? term : "") + "\"");
  }
  set_term(state->curses);
  note_leave_sequence();
  curses_active = 1;
  raw();  // Ctrl-C, Ctrl-S and Ctrl-Z arrive as bytes
  noecho();
  nonl();
  keypad(stdscr, FALSE);
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  typeahead(-1);  // curses never looks at the keyboard
  state->set_up_colours(monochrome);
  state->writer.emplace(terminal_codes());
  state_ = std::move(state);
  resize_pending = 1;  // take the size as it is now
}

Terminal::~Terminal() {
  restore();
  if (state_ == nullptr) return;
  delscreen(state_->curses);
  sigaction(SIGWINCH, &state_->old_resize_action, nullptr);
  sigaction(SIGTSTP, &state_->old_stop_action, nullptr);
  sigaction(SIGCONT, &state_->old_continue_action, nullptr);
  for (std::size_t i = 0; i < fatal_signals.size(); ++i) {
    sigaction(fatal_signals[i], &state_->old_fatal_actions[i], nullptr);
  }
}

void Terminal::refresh() {
  State& s = *state_;
  if (stop_pending != 0) suspend();
  if (curses_active == 0) return;
  if (continued != 0) {
    // Stopped from outside (SIGSTOP) and gone on: the shell may have used
    // the terminal meanwhile, so its modes are set again and all is drawn.
    continued = 0;
    reset_prog_mode();
    redraw();
  }
  if (resize_pending != 0) {
    resize_pending = 0;
    const winsize size = terminal_size();
    if (size.ws_row > 0 && size.ws_col > 0) resizeterm(size.ws_row, size.ws_col);
    s.writer->resize(LINES, COLS);
    s.shown_valid = false;
    s.showing_size_request = false;
  }
  const std::optional<int> hidden_rows = hidden_top_rows(COLS, LINES);
  if (!hidden_rows) {
    if (!s.showing_size_request) s.show_size_request();
    return;
  }
  s.showing_size_request = false;
  if (*hidden_rows != s.hidden_rows) {
    s.hidden_rows = *hidden_rows;
    s.shown_valid = false;
  }
  const Screen& screen = s.screen;
  // Where a hidden cursor stands does not show.
  const bool cursor_moved = cursor_visibility(screen) != s.shown_visibility ||
                            (s.shown_visibility != 0 &&
                             (screen.cursor_row() != s.shown_cursor_row || screen.cursor_col() != s.shown_cursor_col));
  if (s.shown_valid && screen.generation() == s.shown_generation && !cursor_moved) return;
  s.update_cells(!s.shown_valid);
}

std::string Terminal::read_input(std::int64_t timeout_us) {
  std::string bytes;
  if (state_->input_closed) return bytes;
  // The terminal and the signals' wake-up pipe: a signal that came since the
  // caller last looked ends the wait at once.
  std::array<pollfd, 2> watched = {pollfd{STDIN_FILENO, POLLIN, 0}, pollfd{signal_wake_fd(), POLLIN, 0}};
  const timespec timeout{static_cast<std::time_t>(timeout_us / 1'000'000),
                         static_cast<long>(timeout_us % 1'000'000) * 1000};
  const nfds_t count = watched[1].fd >= 0 ? 2 : 1;
  if (ppoll(watched.data(), count, &timeout, nullptr) <= 0) return bytes;  // nothing came, or a signal
  if (count == 2 && (watched[1].revents & POLLIN) != 0) drain_signal_wake();
  const pollfd& input = watched[0];
  if ((input.revents & POLLIN) != 0) {
    std::array<char, 4096> buffer{};
    const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n > 0) {
      bytes.assign(buffer.data(), static_cast<std::size_t>(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      state_->input_closed = true;
    }
  } else if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
    state_->input_closed = true;
  }
  return bytes;
}

void Terminal::redraw() {
  state_->shown_valid = false;
  state_->shown_visibility = -1;
}

void Terminal::suspend() {
  stop_pending = 0;
  if (curses_active == 0) return;
  restore();
  // Stopped as the terminal stops a job on Ctrl-Z: the whole process group
  // (a script that started the program stops with it), with the default
  // action for the moment. A group that no shell controls is not stopped,
  // and the program simply goes on.
  struct sigaction ours {};
  const struct sigaction stop_default = make_action(SIG_DFL, 0);
  sigaction(SIGTSTP, &stop_default, &ours);
  ::kill(0, SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
  resume();
}

bool Terminal::input_closed() const { return state_->input_closed; }

bool Terminal::asking_for_size() const { return state_->showing_size_request; }

void Terminal::resume() {
  if (curses_active != 0 || state_ == nullptr) return;
  reset_prog_mode();
  curses_active = 1;
  state_->shown_valid = false;
  state_->shown_visibility = -1;
  resize_pending = 1;  // the size may have changed meanwhile
}

void Terminal::restore_from_signal_handler() {
  if (curses_active == 0) return;
  curses_active = 0;
  // The modes first: they need no output, which a stalled terminal might
  // never take.
  if (shell_modes_saved != 0) tcsetattr(STDIN_FILENO, TCSANOW, &shell_modes);
  [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, leave_bytes.data(), leave_length);
}

void Terminal::restore() {
  if (curses_active == 0) return;
  curses_active = 0;
  // The cell writer leaves the terminal in the colours it last wrote and
  // its cursor where curses does not know: both are put right first.
  const std::string off = capability("sgr0");
  if (!off.empty()) putp(off.c_str());
  mvcur(-1, -1, LINES - 1, 0);
  curs_set(1);
  attrset(A_NORMAL);
  endwin();
  std::fflush(stdout);
}

}  // namespace kestrave
