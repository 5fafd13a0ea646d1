// kvbench-scene: the programs' own screens on the real machine, one scene
// at a time, for the benchmark driver (run_benchmarks.py) to time from the
// outside through a pseudo-terminal. The scene and its values come from
// the environment (KVBENCH_SCENE, KVBENCH_ARGS); each scene waits for one
// key before it starts, so the driver knows when the clock begins.
//
// After each step that changes the screen a scene writes a line to the
// file descriptor KVBENCH_MARKS (when set): the step's name and how many
// cells changed, so the driver can set the bytes the terminal received
// beside the bytes those cells need.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/trainer_parts.hpp"
#include "platform/fake/fake_machine.hpp"
#include "platform/keys.hpp"
#include "platform/real/program_runner.hpp"
#include "readings/full_page_reading.hpp"
#include "readings/window_reading.hpp"
#include "shell/prompts.hpp"
#include "shell/run_state.hpp"
#include "shell/screen_ops.hpp"
#include "shell/startup.hpp"
#include "skills/dot_step.hpp"
#include "skills/exercise_timing.hpp"
#include "skills/eye_paths.hpp"

namespace kestrave {
namespace {

// The changed cells between two screen buffers, and what sending them
// needs at the least: each cell's glyph (one byte; two for the line and
// block characters, which are UTF-8), a cursor address for each row, the
// shorter of a jump and a rewrite over each gap within a row, and the
// shortest colour switch (ESC [ m) where a cell's attribute differs from
// the cell sent before it.
struct Change {
  int cells = 0;
  int need_bytes = 0;
};

Change change_between(const std::array<std::uint8_t, screen_bytes>& before,
                      const std::array<std::uint8_t, screen_bytes>& after) {
  constexpr int cursor_address_bytes = 8;
  constexpr int jump_bytes = 6;
  constexpr int colour_switch_bytes = 3;
  Change c;
  int last_attribute = -1;
  for (int row = 0; row < screen_rows; ++row) {
    int last_col = -1;
    for (int col = 0; col < screen_cols; ++col) {
      const auto at = static_cast<std::size_t>((row * screen_cols + col) * 2);
      if (before[at] == after[at] && before[at + 1] == after[at + 1]) continue;
      ++c.cells;
      c.need_bytes += after[at] < 128 ? 1 : 3;
      if (last_attribute >= 0 && after[at + 1] != last_attribute) c.need_bytes += colour_switch_bytes;
      last_attribute = after[at + 1];
      if (last_col < 0) {
        c.need_bytes += cursor_address_bytes;
      } else if (col - last_col > 1) {
        c.need_bytes += std::min(col - last_col - 1, jump_bytes);
      }
      last_col = col;
    }
  }
  return c;
}

class Marks {
 public:
  explicit Marks(const Screen& screen) : screen_(screen), shown_(screen.bytes()) {
    if (const char* fd = std::getenv("KVBENCH_MARKS")) fd_ = std::atoi(fd);
  }
  // Notes a step that changed the screen since the last one.
  void step(const std::string& name) {
    const Change c = change_between(shown_, screen_.bytes());
    shown_ = screen_.bytes();
    note(name, c);
  }
  void note(const std::string& name, const Change& c) const {
    if (fd_ < 0) return;
    const std::string line = name + " " + std::to_string(c.cells) + " " + std::to_string(c.need_bytes) + "\n";
    [[maybe_unused]] const ssize_t n = ::write(fd_, line.data(), line.size());
  }

 private:
  const Screen& screen_;
  std::array<std::uint8_t, screen_bytes> shown_;
  int fd_ = -1;
};

std::vector<double> scene_args() {
  std::vector<double> args;
  if (const char* text = std::getenv("KVBENCH_ARGS")) {
    std::istringstream in(text);
    double v = 0;
    while (in >> v) args.push_back(v);
  }
  return args;
}

double arg(const std::vector<double>& args, std::size_t i, double otherwise) {
  return i < args.size() ? args[i] : otherwise;
}

// Ten words of five letters and a blank, 60 characters: line i of a
// reading whose every line differs from the one before in most cells.
std::string reading_line(int i) {
  static constexpr std::array<std::string_view, 13> words = {"quick", "brown", "foxes", "climb", "steep",
                                                             "hills", "while", "eager", "minds", "trace",
                                                             "every", "small", "print"};
  std::string text;
  for (int w = 0; w < 10; ++w) {
    text += words[static_cast<std::size_t>(i * 3 + w * 7) % words.size()];
    text += ' ';
  }
  return text;
}

OnScreenReading make_reading(int lines, double words) {
  OnScreenReading reading;
  reading.head.lines = lines;
  reading.head.words = words;
  for (int i = 0; i < lines; ++i) reading.text[static_cast<std::size_t>(i)] = reading_line(i);
  return reading;
}

// What a new window line changes and needs, from two screens.
void mark_line_need(Marks& marks) {
  Screen before;
  Screen after;
  before.direct_write(reading_line(0), 12, 11, 7);
  after.direct_write(reading_line(1), 12, 11, 7);
  marks.note("line-need", change_between(before.bytes(), after.bytes()));
}

// The window reading itself, from its speed prompt on. Arguments: lines
// and words of the reading.
void window_scene(Trainer& t, Marks& marks, const std::vector<double>& args) {
  mark_line_need(marks);
  const OnScreenReading reading = make_reading(static_cast<int>(arg(args, 0, 30)), arg(args, 1, 300));
  marks.step("frame");
  const SpeedSamples samples = window_reading(t, reading);
  print_at(t, 4, 3, "READING ENDED");
  marks.step("end");
  marks.note("samples " + std::to_string(samples.average), Change{});
  t.machine.keyboard().poll_until(t.machine.time().now_us());
}

// The full-page reading itself, from its countdown on. Arguments: lines
// and words of the reading.
void page_scene(Trainer& t, Marks& marks, const std::vector<double>& args) {
  const OnScreenReading reading = make_reading(static_cast<int>(arg(args, 0, 15)), arg(args, 1, 150));
  marks.step("frame");
  const SpeedSamples samples = full_page_reading(t, reading);
  marks.note("words " + std::to_string(page_words(reading, 1)), Change{});
  marks.note("speed " + std::to_string(samples.average), Change{});
  print_at(t, 4, 3, "READING ENDED");
  marks.step("end");
  t.machine.keyboard().poll_until(t.machine.time().now_us());
}

// A timed stage of the given minutes, started by the driver's F3 and left
// to run out.
void stage_scene(Trainer& t, Marks& marks, const std::vector<double>& args) {
  goal_time_line(t);
  marks.step("frame");
  const float seconds = timed_stage(t, arg(args, 0, 1), StageStop::by_drill_seconds);
  print_at(t, 4, 3, "STAGE ENDED " + std::to_string(seconds));
  marks.step("end");
  t.machine.keyboard().poll_until(t.machine.time().now_us());
}

// The eye exercise's dot along the underline path at a delay setting.
// Arguments: delay setting, cells to cover.
void dot_scene(Trainer& t, Marks& marks, const std::vector<double>& args) {
  Pacing pacing;
  pacing.delay_setting = static_cast<int>(arg(args, 0, 40));
  const std::vector<ScreenCell> path = eye_path(1);
  const auto cells = static_cast<std::size_t>(arg(args, 1, static_cast<double>(path.size())));
  show_key_help_line(t, KeyHelp::paced);
  marks.step("frame");
  key_wait(t);
  DotSchedule schedule = start_dot_schedule(t);
  for (std::size_t i = 0; i < cells && i < path.size(); ++i) {
    direct_video_write(t, "\xdb", path[i].row, path[i].col, 7);
    marks.step("dot");
    dot_step(t, pacing, schedule);
    direct_video_write(t, " ", path[i].row, path[i].col, 7);
  }
  print_at(t, 4, 3, "DOT ENDED");
  marks.step("end");
  t.machine.keyboard().poll_until(t.machine.time().now_us());
}

void run_scene(Machine& machine) {
  Trainer t(machine);
  Marks marks(t.screen());
  const char* name = std::getenv("KVBENCH_SCENE");
  const std::string scene = name != nullptr ? name : "";
  const std::vector<double> args = scene_args();
  draw_screen_frame(t);
  if (scene == "window") window_scene(t, marks, args);
  if (scene == "page") page_scene(t, marks, args);
  if (scene == "stage") stage_scene(t, marks, args);
  if (scene == "dot") dot_scene(t, marks, args);
}

// The keyboard of the --cells run: after each key it notes what the key
// changed on the screen by the time the program waits again.
class StepWatch : public Keyboard {
 public:
  StepWatch(Keyboard& inner, const Screen& screen) : inner_(inner), screen_(screen) {}
  std::string poll() override {
    report();
    return taken(inner_.poll());
  }
  std::string poll_until(std::int64_t when_us) override {
    report();
    return taken(inner_.poll_until(when_us));
  }
  void flush() override { inner_.flush(); }
  void idle() override { inner_.idle(); }
  void idle_until(std::int64_t when_us) override { inner_.idle_until(when_us); }

 private:
  void report() {
    if (pending_.empty()) return;
    const Change c = change_between(before_, screen_.bytes());
    std::cout << pending_ << " " << c.cells << " " << c.need_bytes << "\n";
    pending_.clear();
  }
  std::string taken(std::string key) {
    if (!key.empty()) {
      before_ = screen_.bytes();
      pending_ = key == keys::right ? "menu-move" : key == keys::down ? "pull-down" : key == "7" ? "typed" : "other";
    }
    return key;
  }

  Keyboard& inner_;
  const Screen& screen_;
  std::array<std::uint8_t, screen_bytes> before_{};
  std::string pending_;
};

class WatchedFakeMachine : public FakeMachine {
 public:
  WatchedFakeMachine() { keyboard_ = &watch_; }

 private:
  StepWatch watch_{scripted_keyboard(), screen()};
};

// The cells that the menu steps the benchmarks time change: the trainer on
// the fake machine with the same keys, each change printed as it happens.
int print_menu_cells() {
  WatchedFakeMachine m;
  m.type("7/4/85").enter().press(keys::right).press(keys::right).enter().press(keys::down);
  Trainer t(m);
  try {
    run_trainer(t, trainer_parts());
  } catch (const ScriptEnded&) {
  }
  return 0;
}

}  // namespace
}  // namespace kestrave

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--cells") return kestrave::print_menu_cells();
  const kestrave::ProgramInfo info{"kvbench-scene", "One of the trainer's screens for the benchmarks."};
  return kestrave::run_program(info, argc, argv, kestrave::run_scene);
}
