#include "skills/reading_drills.hpp"

#include <string>

#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"
#include "skills/drill_stages.hpp"
#include "skills/exercise_timing.hpp"

namespace kestrave {

namespace {

// In PC text colours, adding 16 to a foreground of 0 to 15 selects its blinking form.
void set_blinking_colours(Session& s) { s.screen().set_colours(s.normal_colour + 16, 0); }

void show_goal(Session& s, std::string_view minutes, std::string_view seconds) {
  print_at(s, 20, 38, minutes);
  print_at(s, 20, 46, seconds);
}

void start_screen(Trainer& t, std::string_view title, int title_col) {
  clear_key_help_line(t);
  clear_work_rows(t, 4, 24);
  print_at(t, 4, title_col, title);
}

void draw_listed_drill(Trainer& t, const ListedDrill& d) {
  start_screen(t, d.title, d.title_col);
  for (const ListedStage& s : d.stages) {
    print_at(t, s.row, d.text_col, s.text);
    if (!s.time_text.empty()) print_at(t, s.row, s.time_col, s.time_text);
  }
  goal_time_line(t);
  // The colours change last, so that the stage texts are already printed when blinking is switched
  // on.
  set_blinking_colours(t);
}

float run_stage(Trainer& t, double minutes) { return timed_stage(t, minutes, StageStop::by_drill_seconds); }

// The cell of power stage k (1 to 8): READ stages at column 15, RECALL
// stages at 51, two to a row from row 9.
int power_row(int k) { return 9 + 2 * ((k - 1) / 2); }
// Stage 5 stands at row 13, column 15; stage 6 shares the row at column 51.
int power_col(int k) { return k % 2 == 1 ? 15 : 51; }

void power_label(Trainer& t, int k) {
  const PowerStage& s = power_stages[static_cast<std::size_t>(k - 1)];
  print_at(t, power_row(k), power_col(k), std::string(s.figure) + std::string(s.unit));
}

// A drill of a table of stages: each stage marked with its goal time and
// timed; the mark blinks once its stage is done, but the last stage's
// stays. The report takes the last stage's seconds.
void listed_drill(Trainer& t, const ListedDrill& d, ExerciseKind kind, const DrillReport& report) {
  draw_listed_drill(t, d);
  float seconds = 0;
  for (std::size_t i = 0; i < d.stages.size(); ++i) {
    const ListedStage& s = d.stages[i];
    t.screen().locate(s.row, d.mark_col);
    mark(t);
    show_goal(t, s.goal_minutes, s.goal_seconds);
    seconds = run_stage(t, s.minutes);
    if (i + 1 < d.stages.size()) {
      t.screen().locate(s.row, d.mark_col);
      blink_on(t);
    }
  }
  report(t, kind, seconds);
  clear_prompt_line(t);
}

}  // namespace

void push_down_drill(Trainer& t, const DrillReport& report) {
  listed_drill(t, push_down_stages, ExerciseKind::push_down, report);
}

void push_up_drill(Trainer& t, const DrillReport& report) {
  listed_drill(t, push_up_stages, ExerciseKind::push_up, report);
}

void power_drill(Trainer& t, const DrillReport& report) {
  start_screen(t, "* POWER DRILL *", 32);
  print_at(t, 6, 20, "READ");
  print_at(t, 6, 55, "RECALL");
  print_at(t, 7, 15, std::string(14, '-'));
  print_at(t, 7, 51, std::string(14, '-'));
  for (int k = 1; k <= static_cast<int>(power_stages.size()); ++k) power_label(t, k);
  goal_time_line(t);
  float measured = 0;
  for (int k = 1; k <= static_cast<int>(power_stages.size()); ++k) {
    const PowerStage& s = power_stages[static_cast<std::size_t>(k - 1)];
    // The highlight moves on: the stage before back in the normal colour.
    if (k > 1) power_label(t, k - 1);
    // Reverse video is on for the label alone; normal colours return before the goal figures are
    // printed. With no stage after it to redraw it, the last label is still highlighted when the
    // loop ends.
    set_reverse_video(t);
    power_label(t, k);
    set_normal_colours(t);
    show_goal(t, s.goal_minutes, s.goal_seconds);
    const float seconds = run_stage(t, s.minutes);
    if (k == power_measured_stage) measured = seconds;
  }
  report(t, ExerciseKind::power, measured);
  clear_prompt_line(t);
}

}  // namespace kestrave
