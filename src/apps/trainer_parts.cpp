#include "apps/trainer_parts.hpp"

#include "shell/screen_ops.hpp"
#include "student/date_prompt.hpp"
#include "student/student_file.hpp"

namespace kestrave {

TrainerParts trainer_parts() {
  TrainerParts parts;
  parts.take_over = take_over_handed_student;
  parts.date_prompt = date_prompt;
  parts.main_loop = [](Trainer& t) {
    key_wait(t);
    t.machine.launcher().exit_to_system();
  };
  return parts;
}

}  // namespace kestrave
