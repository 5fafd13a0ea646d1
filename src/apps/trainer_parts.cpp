/*
 * Binds menu item numbers to the functions that carry them out, and bundles that table with the
 * start-up steps. The table is built once, when the parts are made, and the main loop's closure
 * then owns it. Handlers that need more than the trainer are wrapped in lambdas that fix the extra
 * argument, such as a list kind or a follow-up function.
 */
#include "apps/trainer_parts.hpp"

#include "apps/drill_report.hpp"
#include "readings/off_computer.hpp"
#include "readings/on_computer.hpp"
#include "shell/exit_commands.hpp"
#include "shell/main_loop.hpp"
#include "skills/eye_exercise.hpp"
#include "skills/reading_drills.hpp"
#include "skills/recognition_drill.hpp"
#include "student/data_disk_commands.hpp"
#include "student/date_prompt.hpp"
#include "student/general_information.hpp"
#include "student/student_file.hpp"

namespace kestrave {

DispatchTable trainer_item_handlers() {
  DispatchTable table;
  // The explicit reference return type matters: a plain lambda would return a copy, and the
  // assignments below would not reach the table.
  auto at = [&](int number) -> ItemHandler& { return handler_for(table, number); };
  at(item::open_data_file) = open_data_file;
  at(item::general_information) = general_information;
  at(item::progress_report) = progress_report;
  at(item::initialize_data_disk) = initialize_data_disk;
  at(item::characters) = [](Trainer& t) { recognition_drill(t, ListKind::characters); };
  at(item::words) = [](Trainer& t) { recognition_drill(t, ListKind::words); };
  at(item::phrases) = [](Trainer& t) { recognition_drill(t, ListKind::phrases); };
  at(item::eye_exercises) = eye_exercise;
  // The drills receive drill_report as an argument, so the report that follows a drill is chosen
  // here.
  at(item::push_down_drill) = [](Trainer& t) { push_down_drill(t, drill_report); };
  at(item::push_up_drill) = [](Trainer& t) { push_up_drill(t, drill_report); };
  at(item::power_drill) = [](Trainer& t) { power_drill(t, drill_report); };
  at(item::on_computer) = on_computer;
  at(item::off_computer) = off_computer;
  at(item::load_another_program) = [](Trainer& t) { load_another_program(t, update_student_file); };
  at(item::return_to_system) = [](Trainer& t) { return_to_system(t, update_student_file); };
  return table;
}

TrainerParts trainer_parts() {
  TrainerParts parts;
  parts.take_over = take_over_handed_student;
  parts.date_prompt = date_prompt;
  // The closure stores its own table, so it stays valid after trainer_parts returns.
  parts.main_loop = [handlers = trainer_item_handlers()](Trainer& t) { main_loop(t, handlers); };
  return parts;
}

}  // namespace kestrave
