/*
 * Turns words and seconds, or speed samples, together with a comprehension result into a filled
 * ReportValues. Each prepare function sets the kind, the average and the comprehension first and
 * calls measure_against_best last, because that step reads all of them. The difference and the
 * comprehension test are worked from the four-character texts, so they agree with the figures on
 * the screen.
 */
#include "readings/report_preparation.hpp"

#include <algorithm>
#include <stdexcept>

#include "shell/number_form.hpp"
#include "student/progress_record.hpp"

namespace kestrave {

namespace {

// The largest whole number that fits four characters.
constexpr float highest_speed = 9999;

// The previous best, the speed difference and the pending new best, once
// the average and the comprehension are known.
void measure_against_best(const StudentRecord& s, ReportValues& v) {
  v.previous_best = s.*best_speed_of(v.kind);
  v.previous_best_text = four_char_form(v.previous_best);
  // Without a new best the optional stays empty, which tells the store to leave the old one.
  if (raises_best(v.average_speed, v.previous_best, v.comprehension_text)) v.new_best = v.average_speed;
  v.difference_text = speed_difference(v.average_text, v.previous_best_text);
}

ReportValues quiz_report(ExerciseKind kind, const ReadingChoice& choice, float result) {
  ReportValues v;
  v.kind = kind;
  v.self_rated = choice.self_rated;
  if (choice.self_rated) {
    v.comprehension = result;
  } else {
    v.number_correct = result;
    // Ten questions make 100 percent: 7 correct gives 7 * 100 / 10 = 70.
    v.comprehension = result * 100 / 10;
  }
  v.comprehension_text = four_char_form(v.comprehension);
  v.label = exercise_label(kind, choice.reading_number);
  v.quiz_number = choice.quiz_number;
  v.reading_text = choice.reading_text;
  v.quiz_text = choice.quiz_text;
  return v;
}

void take_timed_speed(ReportValues& v, float words, float seconds) {
  const TimedSpeed speed = timed_speed(words, seconds);
  v.average_speed = speed.speed;
  v.average_text = speed.text;
  v.maximum_text = "****";
  v.minimum_text = "****";
}

}  // namespace

TimedSpeed timed_speed(float words, float seconds) {
  // 300 words in 90 seconds give 200. A very short time could give a huge figure, which the cap
  // holds to four digits.
  const float speed = std::min(words * 60 / seconds, highest_speed);
  return {speed, four_char_form(speed)};
}

std::string speed_difference(const std::string& average_text, const std::string& previous_best_text) {
  // Asterisks stand for a figure that does not fit or is missing, so there is no number to
  // compare.
  if (average_text.find('*') != std::string::npos) return "****";
  const double a = text_value(average_text);
  const double b = text_value(previous_best_text);
  // Keeps the division below from dividing by zero, as on a first exercise. Otherwise "250"
  // against "200" gives 25, and "150" against "200" gives -25.
  if (b == 0) return "****";
  return four_char_form((a - b) / b * 100);
}

bool raises_best(float average, float previous_best, const std::string& comprehension_text) {
  // An equal speed is no new best. With a quiz, 6 correct (60) is enough and 5 (50) is not.
  return average > previous_best && text_value(comprehension_text) >= 60;
}

ReportValues prepare_on_screen_report(const StudentRecord& s, const ReadingChoice& choice, const SpeedSamples& samples,
                                      float result) {
  ReportValues v = quiz_report(ExerciseKind::on_screen, choice, result);
  v.maximum_text = four_char_form(samples.maximum);
  v.minimum_text = four_char_form(samples.minimum);
  v.average_speed = std::min(samples.average, highest_speed);
  v.average_text = four_char_form(v.average_speed);
  measure_against_best(s, v);
  return v;
}

ReportValues prepare_manual_report(const StudentRecord& s, const ReadingChoice& choice, float words, float seconds,
                                   float result) {
  ReportValues v = quiz_report(ExerciseKind::manual, choice, result);
  take_timed_speed(v, words, seconds);
  measure_against_best(s, v);
  return v;
}

ReportValues prepare_counted_report(const StudentRecord& s, ExerciseKind kind, float words, float seconds,
                                    int self_rating_percentage) {
  // Must precede the use of counter_of below, whose pointer is null for these kinds.
  if (takes_quiz(kind)) throw std::invalid_argument("a quiz-rated kind has no count");
  ReportValues v;
  v.kind = kind;
  v.label = exercise_label(kind, s.*counter_of(kind));
  v.raises_counter = true;
  take_timed_speed(v, words, seconds);
  v.comprehension = static_cast<float>(self_rating_percentage);
  v.comprehension_text = four_char_form(v.comprehension);
  measure_against_best(s, v);
  return v;
}

}  // namespace kestrave
