/*
 * Repeats the date field until an entry passes the check, then sets the run's date and the
 * calendar from it.
 */
#include "student/date_prompt.hpp"

#include "platform/calendar.hpp"
#include "shell/field_input.hpp"
#include "shell/number_form.hpp"
#include "shell/screen_ops.hpp"
#include "shell/tunes.hpp"
#include "student/date_check.hpp"

namespace kestrave {

void date_prompt(Trainer& t, const FieldStart& typed_on) {
  CheckedDate date;
  FieldStart start = typed_on;
  do {
    clear_prompt_line(t);
    print_at(t, 2, 3, "PLEASE ENTER TODAY'S DATE?(MM/DD/YY)");
    t.machine.speaker().play(tunes::date);
    const FieldEntry typed = field_entry(t, 2, 41, 7, start);
    date = checked_date_entry(typed.text, typed.cut);
    // Keys typed ahead serve the first try only; a retry starts empty, with the refusal's reason.
    start = {{}, date.reason};
  } while (!date.valid);
  t.todays_date = date.text;
  // Fixed offsets work because the check pads the text: "1/2/26" arrives as "01/02/26".
  const auto part = [&](std::size_t pos) { return static_cast<int>(text_value(date.text.substr(pos, 2))); };
  t.machine.calendar().set({full_year(part(6)), part(0), part(3)});
}

}  // namespace kestrave
