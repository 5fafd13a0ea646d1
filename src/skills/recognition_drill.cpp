/*
 * Runs one recognition drill from list choice to stored result. The list is loaded and checked
 * before the first exercise, because run_exercise waits until the right line number is typed and
 * has no other exit. Each exercise updates the shared DrillRates, and after the tenth the final
 * average, not the best single rate, is offered to the student file.
 */
#include "skills/recognition_drill.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/keys.hpp"
#include "platform/pc_error.hpp"
#include "shell/clock_ops.hpp"
#include "shell/disk_prompts.hpp"
#include "shell/glyphs.hpp"
#include "shell/key_help.hpp"
#include "shell/number_form.hpp"
#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"
#include "skills/recognition_limits.hpp"
#include "skills/recognition_list.hpp"
#include "student/student_file.hpp"

namespace kestrave {

namespace {

// The member pointers let the same code read and update the best speed and date of whichever kind
// is being drilled.
struct DrillKind {
  ListKind list;
  std::string_view kind_text;
  std::string_view prompt;
  int field_col;
  float StudentRecord::*best;
  std::string StudentRecord::*best_date;
};

constexpr std::array<DrillKind, 3> drill_kinds = {{
    {ListKind::characters, "CHARACTER", "ENTER THE CHARACTER LIST YOU WANT TO PRACTICE WITH?(1-10)", 62,
     &StudentRecord::best_character_speed, &StudentRecord::best_character_date},
    {ListKind::words, "WORD", "ENTER THE WORD LIST YOU WANT TO PRACTICE WITH?(1-20)", 57,
     &StudentRecord::best_word_speed, &StudentRecord::best_word_date},
    {ListKind::phrases, "PHRASE", "ENTER THE PHRASE LIST YOU WANT TO PRACTICE WITH?(1-20)", 59,
     &StudentRecord::best_phrase_speed, &StudentRecord::best_phrase_date},
}};

// The search result is dereferenced without a comparison with end, so a new ListKind needs an
// entry in drill_kinds.
const DrillKind& drill_kind(ListKind kind) {
  return *std::find_if(drill_kinds.begin(), drill_kinds.end(), [kind](const DrillKind& k) { return k.list == kind; });
}

// Being slightly above 18, it puts 90 ticks just under 5 seconds, which tenths_text then cuts to
// 4.9.
constexpr double ticks_per_second_counted = 18.0001;

// The rates of one drill; they start again at 0 with every drill.
struct DrillRates {
  float best = 0;
  float sum = 0;
  float average = 0;
};

// Asks for the list number until its value is in range; false on Esc.
bool choose_list(Trainer& t, const DrillKind& kind, double& number) {
  const int lists = list_kind_info(kind.list).lists;
  for (;;) {
    show_key_help_line(t, KeyHelp::esc_menu);
    const std::optional<std::string> typed = ask(t, kind.prompt, 2, kind.field_col, 2);
    if (!typed) return false;
    // Written before the range test, so the caller may use number only when the result is true.
    number = text_value(*typed);
    if (number >= 1 && number <= lists) return true;
  }
}

void speed_figure_at(Trainer& t, int row, int col, std::string_view label, float rate) {
  print_at(t, row, col, std::string(label) + four_char_form(rate) + std::string(speed_unit_label));
}

void show_results(Trainer& t, float rate, const std::string& seconds, const DrillRates& rates, float previous_best) {
  speed_figure_at(t, 19, 13, "YOUR RATE FOR THIS EXERCISE: ", rate);
  print_at(t, 19, 63, seconds + " Seconds");
  speed_figure_at(t, 20, 8, "YOUR BEST RATE FOR THIS EXERCISE: ", rates.best);
  speed_figure_at(t, 21, 23, "YOUR AVERAGE RATE: ", rates.average);
  speed_figure_at(t, 22, 9, "YOUR PREVIOUS BEST AVERAGE RATE: ", previous_best);
  clear_prompt_line(t);
  print_at(t, 2, 3, "PRESS THE ENTER KEY TO CONTINUE");
  key_wait(t);
}

std::string numbered_line(int k, std::string_view candidate) { return number_text(k) + ") " + std::string(candidate); }

// One exercise: the target, the nine lines, the search against the clock,
// the match blinking and the results.
void run_exercise(Trainer& t, const DrillKind& kind, const RecognitionExercise& ex, int e, DrillRates& rates,
                  float previous_best) {
  const auto normal = make_attribute(t.normal_colour, 0);
  const int column = candidate_column(ex.width);
  const int answer = static_cast<int>(ex.answer);
  print_at(t, 4, 76, number_form(e));
  print_at(t, 7, 2, t.blank_line);
  clear_work_rows(t, 9, 24);
  clear_prompt_line(t);
  print_at(t, 2, 3, "PRESS ENTER TO BEGIN, THEN ENTER THE LINE CONTAINING THE MATCHING " + std::string(kind.kind_text));
  key_wait(t);
  // Target and candidates appear only after the key press, so the student cannot search before the
  // exercise begins.
  print_at(t, 7, target_column(ex.target.size()), ex.target);
  for (int k = 1; k <= recognition_candidates; ++k)
    direct_video_write(t, numbered_line(k, ex.candidates[static_cast<std::size_t>(k - 1)]), 8 + k, column, normal);
  // The clock starts once all nine lines are drawn, which keeps drawing time out of the measured
  // rate.
  reset_clock(t);
  while (text_value(key_wait(t)) != answer) t.machine.speaker().tone(200, 5);
  // The floor of 0.1 keeps the divisor below from becoming zero: one tick is about 0.06 seconds,
  // which would be cut to 0.0.
  const float measured = std::max(static_cast<float>(read_ticks(t) / ticks_per_second_counted), 0.1f);
  const std::string seconds = tenths_text(measured);
  // The rate is worked out from the seconds as displayed, so the two figures on the screen agree.
  // With 2 words and 3.47 seconds, the text says 3.4 and the rate is 120 / 3.4, about 35.3.
  const float rate = static_cast<float>(ex.word_count) * 60.0f / static_cast<float>(text_value(seconds));
  rates.sum += rate;
  // e counts from 1 and equals the number of rates summed so far, so this is a running average and
  // never divides by zero.
  rates.average = rates.sum / static_cast<float>(e);
  // Same text, row and column as before, so the matching line is overwritten in place and starts
  // to blink.
  direct_video_write(t, numbered_line(answer, ex.candidates[static_cast<std::size_t>(answer - 1)]), 8 + answer, column,
                     make_attribute(t.normal_colour + 16, 0));
  rates.best = std::max(rates.best, rate);
  show_results(t, rate, seconds, rates, previous_best);
}

// The kind's best average and its date become the drill's when it beats
// the best the student file holds at the store.
void store_with_best(Trainer& t, const DrillKind& kind, float average) {
  update_with_prompt(t, [&](StudentRecord& s) {
    // A tie keeps the stored speed and its earlier date.
    if (average > s.*kind.best) {
      s.*kind.best = average;
      s.*kind.best_date = t.todays_date;
    }
  });
}

}  // namespace

std::string tenths_text(float seconds) {
  // The added ".00" guarantees a point to cut at when the number is whole; when it already has
  // one, the first point decides and the addition falls away. Digits are cut, not rounded.
  const std::string text = number_text(seconds) + ".00";
  return text.substr(0, text.find('.') + 2);
}

void recognition_drill(Trainer& t, ListKind list_kind) {
  const DrillKind& kind = drill_kind(list_kind);
  double number = 0;
  if (!choose_list(t, kind, number)) return;
  if (!program_disk_prompt(t)) {
    clear_prompt_line(t);
    return;
  }
  const std::string kind_text(kind.kind_text);
  list_header(t, kind_text, number);
  loading_line(t, kind_text, number);
  // The list is named from the number's value: "07" and "7" both open list 7.
  const std::string name = std::string(list_kind_info(list_kind).file_prefix) + file_number_text(number);
  // Must stay alive through the exercise loop, since each exercise holds views into its items.
  const RecognitionList list = load_recognition_list(t.machine.drives(), name);
  loading_file(name, [&] { check_drill_limits(list); });

  clear_key_help_line(t);
  clear_work_rows(t, 5, 24);
  print_at(t, 8, 40, std::string(1, glyph::up_arrow));
  // Taken before the loop, so all ten result screens compare against the same earlier best.
  const float previous_best = t.student.*kind.best;
  DrillRates rates;
  for (int e = 1; e <= recognition_exercises; ++e)
    run_exercise(t, kind, recognition_exercise(list, e), e, rates, previous_best);
  store_with_best(t, kind, rates.average);
  clear_prompt_line(t);
}

}  // namespace kestrave
