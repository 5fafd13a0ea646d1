#include "readings/text_measure.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "shell/field_input.hpp"
#include "shell/number_form.hpp"
#include "shell/prompts.hpp"
#include "shell/screen_ops.hpp"

namespace kestrave {

namespace {

constexpr int value_col = 45;

struct Measure {
  int row;
  std::string_view question;
  int limit;
  float lowest;
  float highest;
};

constexpr std::array<Measure, 3> measures = {{
    {10, "ENTER THE NUMBER OF WORDS PER LINE OF TEXT?(1-99)", 1, 1, 99},
    {12, "ENTER THE NUMBER OF LINES PER INCH OF TEXT?(1-15)", 1, 1, 15},
    {14, "ENTER THE NUMBER OF INCHES OF TEXT?(1-99.9)", 3, 1, 99.9f},
}};

// All end in column 43.
constexpr std::array<ScreenText, 4> labels = {{
    {10, 33, "WORDS/LINE:"},
    {12, 33, "LINES/INCH:"},
    {14, 31, "TOTAL INCHES:"},
    {16, 32, "TOTAL WORDS:"},
}};

std::string right_aligned(const std::string& text, std::size_t width) {
  return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// A measure typed with a decimal comma ("7,5" inches) means the decimal
// point, as much of the world writes it.
std::string with_decimal_point(std::string typed) {
  std::replace(typed.begin(), typed.end(), ',', '.');
  return typed;
}

// One value: asked until it is in range (Esc counts as 0), then shown as
// typed (a decimal comma as the point), its whole part ending in column 52.
float ask_measure(Trainer& t, const Measure& m) {
  for (;;) {
    prompt_position(t);
    t.screen().print(m.question);
    const std::string typed = with_decimal_point(field_input(t, m.row, value_col, m.limit));
    const auto value = static_cast<float>(text_value(typed));
    if (value >= m.lowest && value <= m.highest) {
      const bool has_point = typed.find('.') != std::string::npos;
      print_at(t, m.row, value_col, right_aligned(typed, has_point ? 10 : 8));
      return value;
    }
    print_at(t, m.row, value_col, "    ");
  }
}

}  // namespace

float measured_words(float words_per_line, float lines_per_inch, float inches) {
  return std::floor(words_per_line * lines_per_inch * inches + 0.5f);
}

float text_measure_entry(Trainer& t) {
  for (;;) {
    clear_work_rows(t, 5, 24);
    clear_key_help_line(t);
    print_texts(t, labels);
    std::array<float, 3> values{};
    for (std::size_t i = 0; i < measures.size(); ++i) values[i] = ask_measure(t, measures[i]);
    const float words = measured_words(values[0], values[1], values[2]);
    print_at(t, 16, value_col, right_aligned(number_text(words), 8));
    if (!changes_question(t)) {
      clear_prompt_line(t);
      return words;
    }
  }
}

}  // namespace kestrave
