// A student's stored results as the chart and the summary take them: the
// whole records only, each with its day as a number, and the goals of the
// student file.
#pragma once

#include <cstdint>
#include <iterator>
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

// The exercise kinds in the order the chart and the summary show them.
struct ResultKind {
  char letter;
  const char* name;
};
inline constexpr ResultKind result_kinds[] = {
    {kind_letter(ExerciseKind::on_screen), "on-screen reading"},
    {kind_letter(ExerciseKind::manual), "manual reading"},
    {kind_letter(ExerciseKind::non_manual), "other reading"},
    {kind_letter(ExerciseKind::push_down), "push down drill"},
    {kind_letter(ExerciseKind::push_up), "push up drill"},
    {kind_letter(ExerciseKind::power), "power drill"},
};
static_assert(std::size(result_kinds) == exercise_kinds.size(), "every kind has its name");
// The readings, as against the drills.
inline bool is_reading(char kind) {
  return kind == kind_letter(ExerciseKind::on_screen) || kind == kind_letter(ExerciseKind::manual) ||
         kind == kind_letter(ExerciseKind::non_manual);
}

DayNumber day_number(int year, int month, int day);
// "YYYY-MM-DD" of a day number.
std::string iso_day(DayNumber day);

// The results of the progress the export reads; a damaged record (one
// with a problem) is left out, its problems already named in the progress.
StudentResults stored_results(const StudentProgress& progress);

}  // namespace kestrave::kvdisk
