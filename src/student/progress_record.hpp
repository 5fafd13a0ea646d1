// Storing a finished exercise: one 31-character progress record at the
// next record number, then the student's last, best and starting values
// and the student file.
#pragma once

#include <cstdint>
#include <string>

#include "shell/run_state.hpp"
#include "shell/student_record.hpp"
#include "student/exercise_kind.hpp"

namespace kestrave {

inline constexpr std::size_t progress_record_length = 31;

// The records the student file counts: its next-record number rounded as
// the append rounds it, minus 1, at least 0 (any number, even 1E+30 or
// one that is not a number, gives a count a reader can go through).
std::int64_t counted_records(double next_record_number);

struct ExerciseResult {
  ExerciseKind kind = ExerciseKind::on_screen;
  std::string label;         // 5 characters: the kind and the number
  std::string maximum_text;  // 4 characters, or "****"
  std::string average_text;
  std::string minimum_text;
  std::string comprehension_text;
  int quiz_number = 0;      // the kinds that take a quiz
  bool self_rated = false;  // a quiz kind without a quiz: stored as the others' "SR"
  float speed = 0;          // words a minute
  float comprehension = 0;  // percent
  // The kinds numbered by a counter of the student: the label takes its
  // number from the counter as the disk holds it at the store, so that
  // results stored from two windows are numbered in turn.
  float StudentRecord::*numbered_by = nullptr;
};

// The exercise label: the kind letter and the number right-aligned in 4
// characters. A number of more than four digits keeps its last four.
std::string exercise_label(ExerciseKind kind, double number);

// The record as stored: date, label, maximum, average, minimum, quiz field,
// comprehension, filled with blanks or cut to 31 characters.
std::string progress_record(const std::string& date, const ExerciseResult& result);

// Appends the record and updates the student, with the exercise's own
// change to the student (a best, a counter) made in the same store. With no
// student file open nothing can be stored: it says so on the prompt line
// and writes nothing.
void append_progress_record(Trainer& t, const ExerciseResult& result, const StudentChange& change = {});

}  // namespace kestrave
