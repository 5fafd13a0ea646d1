// kvtrain: the speed-reading trainer.
#include "apps/trainer_parts.hpp"
#include "platform/real/program_runner.hpp"

int main(int argc, char** argv) {
  const kestrave::ProgramInfo info{"kvtrain", "Kestrave, the speed-reading trainer: drills, readings and quizzes."};
  // The trainer is built on the machine that run_program hands in, and lives only for this one
  // call of the callback.
  return kestrave::run_program(info, argc, argv, [](kestrave::Machine& machine) {
    kestrave::Trainer trainer(machine);
    kestrave::run_trainer(trainer, kestrave::trainer_parts());
  });
}
