// add-reading over an existing reading, killed at every step of its change
// and run twice at once: the disk ends with the old reading or the new one
// whole, and nothing of a killed run stays behind once the next one ran.
// Each run is a process of its own (forked), killed or held at a step by
// the step hook.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "disks/disk_check.hpp"
#include "killed_run.hpp"
#include "kvdisk/disk_update.hpp"
#include "platform/drives.hpp"
#include "platform/pc_error.hpp"
#include "platform/staged_switch.hpp"
#include "temporary_folder.hpp"

namespace kestrave::kvdisk {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

std::string quiz_text(const std::string& question) {
  std::string text;
  for (int i = 0; i < 10; ++i)
    text += std::string(i > 0 ? "\n" : "") + "Q: " + question + "\nQ:\nA: 1\nA: 2\nA: 3\nA: 4\nA: 5\nRIGHT: 2\n";
  return text;
}

// Reading 3 with its text and one quiz file per question given.
NewReading reading_of(const std::string& text, const std::vector<std::string>& questions) {
  std::vector<SourceText> quizzes;
  for (const auto& q : questions) quizzes.push_back({"quiz.txt", quiz_text(q)});
  return make_new_reading(3, {"text.txt", text}, quizzes);
}

// Every entry of the folder, kvdisk's own ones (".kvdisk-...") included.
Files files_in(const fs::path& dir) {
  Files files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = entry.is_directory() ? "(folder)" : bytes.str();
  }
  return files;
}

// The disk after put_reading of `reading` on an empty readings disk.
Files disk_with(const NewReading& reading) {
  const kestrave::testing::TemporaryFolder disk;
  std::ofstream(disk.path() / "kvrx2") << "\"READING\"\r\n\x1a";
  put_reading(disk.path(), reading);
  return files_in(disk.path());
}

struct SwitchFixture : ::testing::Test {
  // The old reading 3 of two quizzes, its text file in capitals as another
  // tool may have written it; the new one has no quiz, so both go.
  const NewReading old_reading = reading_of("The old text of three.\n", {"Old one?", "Old two?"});
  const NewReading new_reading = reading_of("The new text.\n", {});
  const NewReading third_reading = reading_of("A third text.\n", {"Third?"});

  void put_old() {
    for (const auto& entry : fs::directory_iterator(disk.path())) fs::remove_all(entry.path());
    std::ofstream(disk.path() / "kvrx2") << "\"READING\"\r\n\x1a";
    put_reading(disk.path(), old_reading);
    fs::rename(disk.path() / "r3", disk.path() / "R3");
  }
  // The steps of one whole run, in order.
  std::vector<std::string> steps() {
    put_old();
    return testing::steps_of(new_run());
  }
  testing::HookedRun new_run() {
    return [this](const testing::StepHook& step) { put_reading(disk.path(), new_reading, rename_file, step); };
  }
  // The disk as the trainer reads it: it looks for the reading's quizzes
  // first, and a change left unfinished is finished before that.
  Files as_the_trainer_reads_it(bool& has_quiz) {
    Drives drives(disk.path().string(), disk.path().string());
    try {
      has_quiz = drives.exists("q3-1") || drives.exists("q3-2");
      drives.read_file("r3");
    } catch (const PcError& e) {
      ADD_FAILURE() << "the trainer's read: " << e.what();
    }
    return files_in(disk.path());
  }

  kestrave::testing::TemporaryFolder disk;
  kestrave::testing::TemporaryFolder saved;
};

// Killed after each step of its change: from what the kill left, the
// trainer's read of the disk finishes the change, and so does the next
// run; before the journal the old reading stands, from it on the new one.
// A finish killed at any of its own steps is finished by the next.
TEST_F(SwitchFixture, AKillAtEveryStepIsFinishedByTheTrainersReadAndByTheNextRun) {
  Files old_files = disk_with(old_reading);
  old_files["R3"] = old_files["r3"];
  old_files.erase("r3");
  const Files new_files = disk_with(new_reading);
  const Files third_files = disk_with(third_reading);
  const std::vector<std::string> all = steps();
  const std::vector<std::string> expected = {
      "locked",        "leftovers removed", "stage made",      "new/ made",        "old/ made",        "wrote new/r3",
      "staged",        "journal drafted",   "journal written", "old R3 out",       "old q3-1 out",     "old q3-2 out",
      "new r3 in",     "removed new",       "removed old/R3",  "removed old/q3-1", "removed old/q3-2", "removed old",
      "stage removed", "journal removed"};
  ASSERT_EQ(all, expected);
  const fs::path killed = saved.path() / "killed";
  bool decided = false;
  for (std::size_t k = 0; k < all.size(); ++k) {
    SCOPED_TRACE("killed after: " + all[k]);
    decided = decided || all[k] == "journal written";
    put_old();
    ASSERT_TRUE(testing::killed_at(k, new_run()));
    testing::save_folder(disk.path(), killed);

    bool has_quiz = false;
    Files seen = as_the_trainer_reads_it(has_quiz);
    EXPECT_EQ(has_quiz, !decided);
    if (!decided)  // the killed run's stage and draft stay until the next run
      std::erase_if(seen, [](const auto& f) { return f.first.starts_with(".kvdisk-"); });
    EXPECT_EQ(seen, decided ? new_files : old_files);

    // The next run leaves nothing of the killed one.
    testing::restore_folder(killed, disk.path());
    EXPECT_NO_THROW(put_reading(disk.path(), third_reading));
    EXPECT_EQ(files_in(disk.path()), third_files);

    if (!decided) continue;
    const testing::HookedRun finish = [this](const testing::StepHook& step) {
      const staged_switch::FolderLock lock(disk.path().string());
      staged_switch::finish_switch(disk.path().string(), step);
    };
    testing::restore_folder(killed, disk.path());
    const std::size_t finish_steps = testing::steps_of(finish).size();
    for (std::size_t j = 0; j < finish_steps; ++j) {
      SCOPED_TRACE("its finish killed after step " + std::to_string(j));
      testing::restore_folder(killed, disk.path());
      ASSERT_TRUE(testing::killed_at(j, finish));
      EXPECT_NO_THROW(staged_switch::settle(disk.path().string()));
      EXPECT_EQ(files_in(disk.path()), new_files);
    }
  }
}

// Two runs on one disk, the second started while the first is held at
// each of its steps: the second waits for the first (it never reaches its
// own first step meanwhile), and the disk ends with the second's reading
// whole.
TEST_F(SwitchFixture, TwoRunsAtOnceTakeTurns) {
  const Files third_files = disk_with(third_reading);
  const std::size_t count = steps().size();
  for (std::size_t k = 0; k < count; ++k) {
    SCOPED_TRACE("the second started while the first is held after step " + std::to_string(k));
    put_old();
    int held[2], go[2], second_started[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(second_started), 0);
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
      std::size_t n = 0;
      try {
        put_reading(disk.path(), new_reading, rename_file, [&](const std::string&) {
          if (n++ != k) return;
          char c = 'h';
          [[maybe_unused]] ssize_t w = ::write(held[1], &c, 1);
          [[maybe_unused]] ssize_t r = ::read(go[0], &c, 1);
        });
      } catch (...) {
        ::_exit(3);
      }
      ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(held[0], &c, 1), 1);
    const pid_t second = ::fork();
    ASSERT_GE(second, 0);
    if (second == 0) {
      bool told = false;
      try {
        put_reading(disk.path(), third_reading, rename_file, [&](const std::string&) {
          if (told) return;
          told = true;
          char s = 's';
          [[maybe_unused]] ssize_t w = ::write(second_started[1], &s, 1);
        });
      } catch (...) {
        ::_exit(3);
      }
      ::_exit(0);
    }
    pollfd early{second_started[0], POLLIN, 0};
    EXPECT_EQ(::poll(&early, 1, 100), 0) << "the second run went on while the first held the disk";
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::waitpid(second, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {held[0], held[1], go[0], go[1], second_started[0], second_started[1]}) ::close(fd);
    EXPECT_EQ(files_in(disk.path()), third_files);
  }
}

TEST_F(SwitchFixture, EveryRunRemovesWhatKilledRunsLeft) {
  put_old();
  fs::create_directories(disk.path() / ".kvdisk-stage-Ab12Cd" / "new");
  std::ofstream(disk.path() / ".kvdisk-stage-Ab12Cd" / "new" / "r3") << "half";
  fs::create_directory(disk.path() / ".kvdisk-x1Y2z3");  // an older kvdisk's staging folder
  std::ofstream(disk.path() / ".kvdisk-journal-draft-Qq9Rr8") << "kvdisk switch 1\n";
  const fs::path beside = disk.path().parent_path() / ("." + disk.path().filename().string() + ".kvdisk-Zz8Yy7");
  fs::create_directory(beside);  // a first run's copy of drive A, killed
  std::ofstream(beside / "kvrx2") << "\"READING\"\r\n\x1a";
  put_reading(disk.path(), third_reading);
  EXPECT_EQ(files_in(disk.path()), disk_with(third_reading));
  EXPECT_FALSE(fs::exists(beside));
}

// A journal planted on a disk whose staging folder is a link to a folder
// elsewhere: nothing is moved in or out, neither by the trainer's read nor
// by the next kvdisk run nor by the check.
TEST_F(SwitchFixture, AJournalLeadingOutOfTheFolderMovesNothing) {
  put_old();
  const Files before = files_in(disk.path());
  const kestrave::testing::TemporaryFolder elsewhere;
  fs::create_directories(elsewhere.path() / "new");
  fs::create_directories(elsewhere.path() / "old");
  std::ofstream(elsewhere.path() / "new" / "r3") << "a file of elsewhere";
  fs::create_directory_symlink(elsewhere.path(), disk.path() / ".kvdisk-stage-Evil00");
  std::ofstream(disk.path() / ".kvdisk-journal") << "kvdisk switch 1\nstage .kvdisk-stage-Evil00\nold q3-1\nnew r3\n";

  Drives drives(disk.path().string(), disk.path().string());
  try {
    drives.read_file("kvrx2");
    ADD_FAILURE() << "read";
  } catch (const PcError& e) {
    EXPECT_EQ(e.code(), err::device_io);
  }
  EXPECT_THROW(put_reading(disk.path(), third_reading), DiskWriteError);
  // The check names the change it cannot finish, once.
  const std::string stage = (disk.path() / ".kvdisk-stage-Evil00").string();
  EXPECT_EQ(disk_check::check_disk(disk.path().string(), ""),
            std::vector<std::string>{disk.path().string() + ": a change kvdisk left unfinished cannot be finished: " +
                                     stage + ": not a staging folder of kvdisk (error 57)"});
  EXPECT_TRUE(fs::exists(elsewhere.path() / "new" / "r3"));
  EXPECT_TRUE(fs::is_empty(elsewhere.path() / "old"));
  Files after = files_in(disk.path());
  after.erase(".kvdisk-journal");
  after.erase(".kvdisk-stage-Evil00");
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace kestrave::kvdisk
