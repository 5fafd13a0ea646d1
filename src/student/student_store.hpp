// The store: a finished exercise's changes to the student, and its progress
// record, written to the data disk as one step. The student file is read
// again under the data disk's lock and the changes are made to what it
// holds, so that a result another program stored on the same disk in the
// meantime is kept, and the record goes at the number the disk gives.
#pragma once

#include "shell/run_state.hpp"
#include "shell/student_record.hpp"
#include "student/progress_record.hpp"

namespace kestrave {

// Keeps the run state's student as it is now and puts it back when it goes,
// unless the work it guards was kept: a store (or an edit of the student on
// a screen) that fails leaves the student as the disk holds it.
class StudentGuard {
 public:
  explicit StudentGuard(Trainer& t) : t_(t), kept_(t.student) {}
  ~StudentGuard() {
    if (!done_) t_.student = kept_;
  }
  StudentGuard(const StudentGuard&) = delete;
  StudentGuard& operator=(const StudentGuard&) = delete;
  const StudentRecord& kept() const { return kept_; }
  // The work succeeded: the student stays as it now is.
  void keep() { done_ = true; }

 private:
  Trainer& t_;
  StudentRecord kept_;
  bool done_ = false;
};

// The store of an open student file, after the data disk's check (its
// prompt until the disk is there): under the lock, the student file read
// (53 when it is not there: the disk in the drive is not the student's),
// the change made, the record (if any) written at the file's next record
// number with its effects on the student, then the hand-off file and the
// student file. The run state's student becomes what was written. Should
// any of it fail, the run state keeps what it had and the record is taken
// back. With no student file open it touches nothing.
void store_student(Trainer& t, const StudentChange& change, const ExerciseResult* record = nullptr);

}  // namespace kestrave
