#include "readings/self_rating.hpp"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keys.hpp"
#include "shell/number_form.hpp"
#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

constexpr int statement_col = 13;

constexpr std::array<ScreenText, 6> statement_lines = {{
    {6, 13, "1) I was tangled up and had to start over again."},
    {9, 13, "2) I was unclear about where the action was taking place"},
    {10, 18, "or who the characters were."},
    {13, 13, "3) I left gaps in the narrative."},
    {16, 13, "4) I did not lose the thread of the story."},
    {19, 13, "5) I fully understood the author's objectives."},
}};

// What the ends of the scale mean, on the free row under the last ruler:
// 1 under the ruler's start, 10 ending where the ruler ends.
constexpr std::array<ScreenText, 2> scale_legend = {{
    {22, 13, "1 = NOT TRUE AT ALL"},
    {22, 50, "10 = ENTIRELY TRUE"},
}};

// The ruler under statement i (1 to 5).
int ruler_row(int statement) { return statement == 1 ? 7 : 3 * statement + 5; }

void draw_ruler(Trainer& t, int statement) {
  // The rows are 7, 11, 14, 17 and 20, each just below its statement's last line. mark_rating uses
  // the same function, so its marks land on the ruler.
  t.screen().locate(ruler_row(statement), statement_col);
  ruler(t);
}

// The rating in reverse video over the dot before its number and the number.
void mark_rating(Trainer& t, int statement, int rating) {
  set_reverse_video(t);
  // Rating 1 goes to column 16 and rating 10 to column 61, five columns to a step.
  print_at(t, ruler_row(statement), 5 * rating + 11, "." + std::to_string(rating));
  set_normal_colours(t);
}

// The rating typed for a statement: nothing on Esc, else a value 1 to 10.
std::optional<int> typed_rating(Trainer& t, int statement) {
  for (bool refused = false;; refused = true) {
    const std::string typed = rating_prompt(t, statement, refused);
    if (typed == keys::esc) return std::nullopt;
    const double value = text_value(typed);
    if (value >= 1 && value <= 10) return static_cast<int>(std::lround(value));
  }
}

// Esc counts as no rating and asks again.
int first_rating(Trainer& t, int statement) {
  for (;;)
    if (const std::optional<int> r = typed_rating(t, statement)) return *r;
}

// Which statement to change: 1 to 5, or none on Esc.
std::optional<int> statement_to_change(Trainer& t) {
  for (;;) {
    prompt_position(t);
    t.screen().print("WHICH ITEM DO YOU WANT TO MODIFY?(1-5)");
    const std::string key = key_wait(t);
    if (key == keys::esc) {
      clear_prompt_line(t);
      return std::nullopt;
    }
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') return key[0] - '0';
  }
}

void change_step(Trainer& t, Ratings& ratings) {
  const std::optional<int> statement = statement_to_change(t);
  if (!statement) return;
  int& rating = ratings[static_cast<std::size_t>(*statement - 1)];
  draw_ruler(t, *statement);
  if (const std::optional<int> r = typed_rating(t, *statement)) rating = *r;
  // Needed after Esc as well, since the ruler was redrawn above and the kept rating has to be
  // marked again.
  mark_rating(t, *statement, rating);
  clear_prompt_line(t);
}

}  // namespace

// Ratings 2, 3, 2, 8 and 7 give 2 * (33 - 7 + 15) = 82; one point on any statement moves the
// result by 2.
int self_rating_percentage(const Ratings& r) { return 2 * (33 - r[0] - r[1] - r[2] + r[3] + r[4]); }

int self_rating(Trainer& t) {
  clear_work_rows(t, 5, 24);
  clear_key_help_line(t);
  print_texts(t, statement_lines);
  for (int i = 1; i <= 5; ++i) draw_ruler(t, i);
  print_texts(t, scale_legend);
  Ratings ratings{};
  for (int i = 1; i <= 5; ++i) {
    const int rating = first_rating(t, i);
    ratings[static_cast<std::size_t>(i - 1)] = rating;
    mark_rating(t, i, rating);
  }
  while (changes_question(t)) change_step(t, ratings);
  clear_prompt_line(t);
  return self_rating_percentage(ratings);
}

}  // namespace kestrave
