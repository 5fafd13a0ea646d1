// A student's stored results as the chart and the summary take them: the
// whole records only, each with its day as a number, and the goals of the
// student file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kvdisk/progress_export.hpp"
#include "student/exercise_kind.hpp"

namespace kestrave::kvdisk {

// Days from 1970-01-01, so that differences of days are plain numbers.
using DayNumber = int;

struct StoredResult {
  std::int64_t number = 0;  // the record's number, from 1
  DayNumber day = 0;
  char kind = 'C';           // C, M, O, D, U or P
  double speed = 0;          // the average, words per minute
  double comprehension = 0;  // per cent
  bool self_rated = false;   // a self-rating, else a quiz
  double effective() const { return speed * comprehension / 100; }
};

struct StudentResults {
  std::string name;                   // as stored in the student file
  std::vector<StoredResult> results;  // in record order
  std::optional<DayNumber> goal_day;  // none while the goal date is 00/00/00
  double goal_speed = 0;              // 0: no goal set (or none the goal entry takes)
  double goal_comprehension = 0;
  // Records that are whole but hold no average speed or no comprehension
  // ("****"): left out too, and named here.
  std::vector<std::string> problems;
};

// The readings, as against the drills.
constexpr bool is_reading(char kind) {
  const ExerciseKindRow* row = kind_of_letter(kind);
  return row != nullptr && row->group == ExerciseGroup::reading;
}

DayNumber day_number(int year, int month, int day);
// "YYYY-MM-DD" of a day number.
std::string iso_day(DayNumber day);

// The results of the progress the export reads; a damaged record (one
// with a problem) is left out, its problems already named in the progress.
StudentResults stored_results(const StudentProgress& progress);

}  // namespace kestrave::kvdisk
