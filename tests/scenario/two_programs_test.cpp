// Two programs on one data disk: two trainers with the same student open
// (two windows), each storing a result, and a reader exporting the
// student's progress while a store runs. The second trainer's store is
// started at every step of the first one's (each moment of each file
// operation): both results are kept, in order, with both changes to the
// student, and the reader sees the records the student file counts.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kvdisk/progress_export.hpp"
#include "platform/keys.hpp"
#include "readings/reading_report.hpp"
#include "readings/report_preparation.hpp"
#include "student/general_information.hpp"
#include "student/student_file.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

const std::string handed_back = record_file("\"DATA\"\r\n\"b:JO-\"\r\n");
const std::string first_record = "07/04/85O   1**** 300****SR  64";
const std::string second_record = "07/04/85M  15**** 240**** 2  80";

// A trainer that has taken JO SMITH over from the data disk in drive B.
struct OpenTrainer {
  explicit OpenTrainer(FakeMachine::Options options = {}) : m(options) {
    if (options.shared_drive_b.empty()) m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
    m.put_file('B', "KVRXD", handed_back);
    m.enter();
    run.run();
    t.todays_date = "07/04/85";
  }
  FakeMachine m;
  TrainerRun run{m};
  Trainer& t = run.t;
};

// The first trainer's store: a non-manual reading (its counter and best).
void store_first(Trainer& t) {
  store_report(t, prepare_counted_report(t.student, ExerciseKind::non_manual, 500, 100, 64));
}
// The second trainer's: a manual reading (its best).
void store_second(Trainer& t) { store_report(t, prepare_manual_report(t.student, {"15", "2", 15, 2}, 1000, 250, 8)); }

// Runs the second store in a thread of its own, started at the given step
// of the first store; the first goes on once the second has finished or
// waits for the disk's lock. Returns whether the second finished first.
struct Interleaving {
  Interleaving(OpenTrainer& first, OpenTrainer& second, int start_at) {
    second.m.drives().set_file_hook([this](Drives::Moment at, char, const std::string&, bool) {
      if (at != Drives::Moment::lock_busy) return;
      const std::lock_guard hold(mutex);
      second_waits = true;
      changed.notify_all();
    });
    first.m.drives().set_file_hook([this, &second, start_at](Drives::Moment at, char, const std::string&, bool) {
      if (at == Drives::Moment::lock_busy || ++steps != start_at) return;
      runner = std::thread([this, &second] {
        try {
          store_second(second.t);
        } catch (...) {
          second_failed = true;
        }
        const std::lock_guard hold(mutex);
        second_done = true;
        changed.notify_all();
      });
      std::unique_lock hold(mutex);
      changed.wait(hold, [this] { return second_waits || second_done; });
      second_first = second_done;
    });
    store_first(first.t);
    first.m.drives().set_file_hook({});
    if (!runner.joinable()) {  // past the last step: one after the other
      second_first = false;
      store_second(second.t);
    } else {
      runner.join();
    }
  }
  int steps = 0;
  std::thread runner;
  std::mutex mutex;
  std::condition_variable changed;
  bool second_waits = false;
  bool second_done = false;
  bool second_failed = false;
  bool second_first = false;
};

// How many steps (moments of file operations) the first store takes alone.
int steps_of_first_store() {
  OpenTrainer first;
  int steps = 0;
  first.m.drives().set_file_hook([&](Drives::Moment, char, const std::string&, bool) { ++steps; });
  store_first(first.t);
  return steps;
}

TEST(TwoTrainers, StoresInterleavedAtEveryStepKeepBothResultsInOrder) {
  const int steps = steps_of_first_store();
  ASSERT_GE(steps, 8);
  for (int start_at = 1; start_at <= steps + 1; ++start_at) {
    OpenTrainer first;
    // The second window took JO SMITH over from the same disk.
    first.m.put_file('B', "KVRXD", handed_back);
    FakeMachine::Options same_disk;
    same_disk.shared_drive_b = first.m.drive_dir('B');
    OpenTrainer second(same_disk);
    ASSERT_EQ(second.t.file_open_flag, 1);

    const Interleaving run(first, second, start_at);
    ASSERT_FALSE(run.second_failed) << start_at;
    EXPECT_EQ(first.m.file('B', "JO-.DAT"),
              run.second_first ? second_record + first_record : first_record + second_record)
        << "second store started at step " << start_at;
    const StudentRecord on_disk = read_student_items(first.m.drives(), "b:JO-");
    EXPECT_EQ(on_disk.next_record_number, 3) << start_at;
    EXPECT_EQ(on_disk.other_reading_counter, 2) << start_at;
    EXPECT_EQ(on_disk.best_other_reading_speed, 300) << start_at;
    EXPECT_EQ(on_disk.best_manual_reading_speed, 240) << start_at;
    EXPECT_EQ(on_disk.last_reading_speed, run.second_first ? 300 : 240) << start_at;
    // The trainer that stored last holds what the disk holds.
    EXPECT_EQ(run.second_first ? first.t.student : second.t.student, on_disk) << start_at;
  }
}

// A trainer's next store counts on from the record and the reading number
// another window stored, and its best stays where the other raised it
// above this one's figure.
TEST(TwoTrainers, ABestTheOtherWindowStoredIsRaisedOnlyWhenBeaten) {
  OpenTrainer first;
  first.m.put_file('B', "KVRXD", handed_back);
  FakeMachine::Options same_disk;
  same_disk.shared_drive_b = first.m.drive_dir('B');
  OpenTrainer second(same_disk);
  store_report(second.t, prepare_counted_report(second.t.student, ExerciseKind::non_manual, 700, 100, 64));
  store_first(first.t);  // 300 words a minute, prepared against a best of 0
  const StudentRecord on_disk = read_student_items(first.m.drives(), "b:JO-");
  EXPECT_EQ(on_disk.best_other_reading_speed, 420);
  EXPECT_EQ(on_disk.other_reading_counter, 3);
  EXPECT_EQ(on_disk.next_record_number, 3);
  // Prepared as reading O 1, it is stored as the student's second: O 2.
  EXPECT_EQ(first.m.file('B', "JO-.DAT"), "07/04/85O   1**** 420****SR  6407/04/85O   2**** 300****SR  64");
}

// The updates that store no record (new goals on leaving General
// Information, the update before leaving the trainer) write the student as
// the disk holds it, with the goals: the other window's result stays.
TEST(TwoTrainers, AnUpdateKeepsWhatTheOtherWindowStored) {
  for (const bool goals : {true, false}) {
    OpenTrainer first;
    first.m.put_file('B', "KVRXD", handed_back);
    FakeMachine::Options same_disk;
    same_disk.shared_drive_b = first.m.drive_dir('B');
    OpenTrainer second(same_disk);
    store_second(second.t);
    if (goals) {
      first.m.press(keys::f1).type("12/31/85").enter().type("400").enter().type("90").enter();
      first.m.press(keys::esc).enter();
      general_information(first.t);
    } else {
      update_student_file(first.t);
    }
    const StudentRecord on_disk = read_student_items(first.m.drives(), "b:JO-");
    EXPECT_EQ(on_disk.next_record_number, 2) << goals;
    EXPECT_EQ(on_disk.best_manual_reading_speed, 240) << goals;
    EXPECT_EQ(on_disk.goal_speed, goals ? 400 : 0) << goals;
    EXPECT_EQ(on_disk.goal_date, goals ? "12/31/85" : "00/00/00") << goals;
    EXPECT_EQ(first.t.student, on_disk) << goals;
  }
}

// kvdisk export reading at every step of a store sees the student file and
// the records whole, and all the records the student file counts: the
// record is on the disk before the student file counts it.
TEST(ReaderDuringStore, TheExportSeesTheRecordsTheStudentFileCounts) {
  const int steps = steps_of_first_store();
  for (int at_step = 1; at_step <= steps; ++at_step) {
    OpenTrainer first;
    store_second(first.t);
    int step = 0;
    std::optional<kvdisk::StudentProgress> seen;
    first.m.drives().set_file_hook([&](Drives::Moment, char, const std::string&, bool) {
      if (++step == at_step) seen = kvdisk::read_student_progress(first.m.drive_dir('B'), "JO SMITH");
    });
    store_first(first.t);
    first.m.drives().set_file_hook({});
    ASSERT_TRUE(seen) << at_step;
    EXPECT_EQ(seen->problems, std::vector<std::string>{}) << at_step;
    EXPECT_TRUE(seen->rows.size() == 1 || seen->rows.size() == 2) << at_step;
  }
}

}  // namespace
}  // namespace kestrave
