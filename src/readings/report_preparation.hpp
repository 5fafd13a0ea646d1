// Report preparation: an exercise's words and time (or its speed samples)
// and its comprehension become the report's figures, measured against the
// kind's best as it stood before. Nothing here changes the student: the
// new best and the counter travel in the report values to the store.
#pragma once

#include <string>

#include "readings/reading_choice.hpp"
#include "readings/report_values.hpp"
#include "shell/student_record.hpp"

namespace kestrave {

struct TimedSpeed {
  float speed = 0;  // words a minute, at most 9999
  std::string text;
};

// words x 60 / seconds, held at 9999, and its four-character form.
TimedSpeed timed_speed(float words, float seconds);

// (a - b) / b x 100 of the two figures the student sees, in the
// four-character form; "****" when the average cannot be measured or the
// previous best shows as 0.
std::string speed_difference(const std::string& average_text, const std::string& previous_best_text);

// A faster average is the new best when the comprehension shown is at
// least 60.
bool raises_best(float average, float previous_best, const std::string& comprehension_text);

// The on-screen reading's samples: the largest, the smallest and their mean.
struct SpeedSamples {
  float maximum = 0;
  float minimum = 0;
  float average = 0;
};

// Kinds C and M end in the quiz, whose result is the number correct, or,
// for a self-rated choice (no quiz on the disk), in the self-rating, whose
// result is the percentage; the same rule for the best holds for both.
// Kind C: the samples and the result.
ReportValues prepare_on_screen_report(const StudentRecord& s, const ReadingChoice& choice, const SpeedSamples& samples,
                                      float result);
// Kind M: the reading's word count, the time and the result.
ReportValues prepare_manual_report(const StudentRecord& s, const ReadingChoice& choice, float words, float seconds,
                                   float result);
// Kinds O, D, U and P: the measured words, the time and the self-rating;
// the label carries the kind's count, which the store raises.
ReportValues prepare_counted_report(const StudentRecord& s, ExerciseKind kind, float words, float seconds,
                                    int self_rating_percentage);

}  // namespace kestrave
