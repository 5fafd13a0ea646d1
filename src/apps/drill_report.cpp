/*
 * Prompts for the text measure and then the self-rating in separate statements, which fixes their
 * order, and passes both with the stage's seconds to the report.
 */
#include "apps/drill_report.hpp"

#include "readings/reading_report.hpp"
#include "readings/report_preparation.hpp"
#include "readings/self_rating.hpp"
#include "readings/text_measure.hpp"

namespace kestrave {

void drill_report(Trainer& t, ExerciseKind kind, float seconds) {
  const float words = text_measure_entry(t);
  const int percent = self_rating(t);
  reading_report(t, prepare_counted_report(t.student, kind, words, seconds, percent));
}

}  // namespace kestrave
