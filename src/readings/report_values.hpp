// What an exercise that measures reading speed hands to the reading and
// comprehension report: the figures it shows, the record it stores, and the
// change to the student's best and counter that the store applies.
//
// For the drills (push down, push up, power), in order:
//   words   = text_measure_entry(t);                  // readings/text_measure.hpp
//   seconds = the timed stage's elapsed seconds;
//   percent = self_rating(t);                         // readings/self_rating.hpp
//   reading_report(t, prepare_counted_report(t.student, kind, words, seconds, percent));
//                                                     // readings/report_preparation.hpp,
//                                                     // readings/reading_report.hpp
// The report returns once F2 has stored the record, or once the student has
// chosen to leave without storing; nothing in the student changes before a
// store.
#pragma once

#include <optional>
#include <string>

#include "shell/student_record.hpp"
#include "student/exercise_kind.hpp"

namespace kestrave {

struct ReportValues {
  ExerciseKind kind = ExerciseKind::on_screen;
  std::string label;  // the kind letter, the number right-aligned in 4
  float average_speed = 0;
  std::string average_text;
  std::string maximum_text = "****";
  std::string minimum_text = "****";
  float previous_best = 0;
  std::string previous_best_text;
  std::string difference_text = "****";
  float comprehension = 0;  // percent
  std::string comprehension_text;
  // Kinds C and M: the quiz's result and the numbers as the student typed them.
  float number_correct = 0;
  int quiz_number = 0;
  std::string reading_text;
  std::string quiz_text;
  // A reading of kind C or M whose quiz was not on the disk: the
  // comprehension is the self-rating, and the record says so ("SR").
  bool self_rated = false;
  // Applied by the store just before the record is written, and kept only
  // when it was: the kind's new best, and whether its counter goes up.
  std::optional<float> new_best;
  bool raises_counter = false;
};

}  // namespace kestrave
