// kvdisk's quizzes made from a student's own reading: add-reading without
// a quiz file and next make two, kvdisk quiz prints them in the form
// add-reading takes back, and a text too poor for questions is refused
// (add-reading) or read with no quiz (next).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "killed_run.hpp"
#include "kvdisk/book_commands.hpp"
#include "kvdisk/commands.hpp"
#include "platform/drives.hpp"
#include "readings_disk_run.hpp"
#include "temporary_folder.hpp"

namespace kestrave::kvdisk {
namespace {

namespace fs = std::filesystem;

using testing::file_bytes;

const fs::path novel = fs::path(KESTRAVE_SOURCE_DIR) / "tests" / "quizmaker" / "texts" / "novel.txt";

// A readings disk of its own and the texts beside it.
struct MadeQuizzes : testing::ReadingsDiskRun {
  bool on_disk(const std::string& name) const { return fs::exists(disk() / name); }
};

TEST_F(MadeQuizzes, AddReadingMakesTwoThatKvdiskQuizPrintsAndAddReadingTakesBack) {
  const std::string text = put("novel.txt", file_bytes(novel));
  ASSERT_EQ(run({"add-reading", "--disk", disk().string(), "--number", "4", text}), 0) << err.str();
  EXPECT_EQ(out.str(),
            "r4: 549 words, 61 screen lines; written: q4-1 q4-2 r4 (quizzes made from the text; kvdisk quiz "
            "shows them)\n");
  const std::string made1 = file_bytes(disk() / "q4-1");
  const std::string made2 = file_bytes(disk() / "q4-2");

  ASSERT_EQ(run({"quiz", "--disk", disk().string(), "--quiz", "1", "4"}), 0) << err.str();
  const std::string quiz1 = out.str();
  EXPECT_TRUE(
      quiz1.starts_with("# Reading 4, quiz 1 (q4-1): kvdisk add-reading --quiz1 FILE takes it back\n"
                        "\n"
                        "Q: "))
      << quiz1;
  ASSERT_EQ(run({"quiz", "--disk", disk().string(), "--quiz", "2", "4"}), 0) << err.str();
  const std::string quiz2 = out.str();
  ASSERT_EQ(run({"quiz", "--disk", disk().string(), "4"}), 0) << err.str();
  EXPECT_EQ(out.str(), quiz1 + "\n" + quiz2);

  // Given back as they were printed, they make the same files.
  const std::string q1 = put("q1.txt", quiz1);
  const std::string q2 = put("q2.txt", quiz2);
  ASSERT_EQ(run({"add-reading", "--disk", disk().string(), "--number", "4", "--quiz1", q1, "--quiz2", q2, text}), 0)
      << err.str();
  EXPECT_EQ(file_bytes(disk() / "q4-1"), made1);
  EXPECT_EQ(file_bytes(disk() / "q4-2"), made2);

  // A teacher's change is taken: the first question's right answer.
  std::string changed = quiz1;
  const std::size_t right = changed.find("RIGHT: ");
  changed[right + 7] = changed[right + 7] == '1' ? '2' : '1';
  ASSERT_EQ(run({"add-reading", "--disk", disk().string(), "--number", "4", "--quiz1", put("q1.txt", changed),
                 "--quiz2", q2, text}),
            0)
      << err.str();
  EXPECT_NE(file_bytes(disk() / "q4-1"), made1);
  ASSERT_EQ(run({"quiz", "--disk", disk().string(), "--quiz", "1", "4"}), 0);
  EXPECT_EQ(out.str(), changed);
}

TEST_F(MadeQuizzes, ATextTooPoorForQuestionsIsRefusedUnlessNoQuizIsAsked) {
  const std::string text = put("short.txt", "A short note to myself about the shopping.\n\nBread, milk, eggs.\n");
  EXPECT_EQ(run({"add-reading", "--disk", disk().string(), "--number", "4", text}), 1);
  EXPECT_EQ(err.str(), "kvdisk: " + text +
                           ": no quizzes can be made of it: too few sentences to question in each third of the text "
                           "(0 in the first third, 4 needed); give --quiz1 FILE or --no-quiz\n");
  EXPECT_FALSE(on_disk("r4"));
  ASSERT_EQ(run({"add-reading", "--disk", disk().string(), "--number", "4", "--no-quiz", text}), 0) << err.str();
  EXPECT_TRUE(on_disk("r4"));
  EXPECT_FALSE(on_disk("q4-1"));
  EXPECT_EQ(run({"quiz", "--disk", disk().string(), "4"}), 1);
  EXPECT_EQ(err.str(), "kvdisk: " + disk().string() + ": reading 4 has no quiz 1 (q4-1)\n");
}

TEST_F(MadeQuizzes, NextMakesAPartWithItsQuizzesOrWithNoneAndSaysWhy) {
  const std::string book = put("novel.txt", file_bytes(novel));
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), "--words", "500-600", book}), 0) << err.str();
  ASSERT_EQ(run({"next", "--disk", disk().string(), "--number", "6"}), 0) << err.str();
  EXPECT_TRUE(out.str().starts_with("r6: 549 words, 61 screen lines, 2 quizzes; ")) << out.str();
  EXPECT_TRUE(on_disk("q6-1") && on_disk("q6-2"));

  // Again from the start, with no quiz: the old quizzes go with the old part.
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), "--words", "500-600", book}), 0) << err.str();
  ASSERT_EQ(run({"next", "--disk", disk().string(), "--number", "6", "--no-quiz"}), 0) << err.str();
  EXPECT_TRUE(out.str().starts_with("r6: 549 words, 61 screen lines, no quiz; ")) << out.str();
  EXPECT_FALSE(on_disk("q6-1") || on_disk("q6-2"));

  std::string list;
  for (int i = 1; i <= 700; ++i) list += "item" + std::to_string(i) + (i % 10 == 0 ? "\n\n" : " ");
  const std::string poor = put("list.txt", list);
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), "--words", "600-800", poor}), 0) << err.str();
  ASSERT_EQ(run({"next", "--disk", disk().string(), "--number", "7", poor}), 0) << err.str();
  EXPECT_TRUE(
      out.str().starts_with("r7: 600 words, 178 screen lines, no quiz (too few sentences to question in "
                            "each third of the text (0 in the first third, 4 needed)); "))
      << out.str();
  EXPECT_FALSE(on_disk("q7-1"));
}

// A part and the quizzes made of it, over an old reading 6 with its old
// quizzes, killed after each step of the change: the trainer's read of
// the disk finds the old reading and quizzes or the new ones, never a
// reading with another's quizzes.
TEST_F(MadeQuizzes, APartAndItsQuizzesAreWrittenInOneChange) {
  const std::string book = put("novel.txt", file_bytes(novel));
  ASSERT_EQ(run({"add-book", "--disk", disk().string(), "--words", "500-600", book}), 0) << err.str();
  for (const char* name : {"r6", "q6-1", "q6-2"}) std::ofstream(disk() / name) << "old " << name;
  const fs::path before = folder.path() / "before";
  testing::save_folder(disk(), before);
  const testing::HookedRun next_6 = [&](const testing::StepHook& step) {
    std::ostringstream ignored;
    NextPart command;
    command.disk = disk().string();
    command.number = 6;
    next_part(command, ignored, rename_file, step);
  };
  const std::vector<std::string> steps = testing::steps_of(next_6);
  const std::vector<std::string> made = {file_bytes(disk() / "r6"), file_bytes(disk() / "q6-1"),
                                         file_bytes(disk() / "q6-2")};
  ASSERT_NE(made[1], "old q6-1");
  for (std::size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE("killed after: " + steps[k]);
    testing::restore_folder(before, disk());
    ASSERT_TRUE(testing::killed_at(k, next_6));
    Drives drives(disk().string(), disk().string());
    std::vector<std::string> found;
    for (const char* name : {"r6", "q6-1", "q6-2"}) found.push_back(drives.read_file(name));
    if (found[0] == made[0]) EXPECT_EQ(found, made);
    else EXPECT_EQ(found, (std::vector<std::string>{"old r6", "old q6-1", "old q6-2"}));
  }
}

}  // namespace
}  // namespace kestrave::kvdisk
