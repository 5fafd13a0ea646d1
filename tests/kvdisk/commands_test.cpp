// kvdisk as the student runs it, on folders of its own: add-reading on a
// new and on an existing drive A, what it refuses and leaves untouched,
// check, export, and the usage errors.
#include "kvdisk/commands.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "killed_run.hpp"
#include "platform/drives.hpp"
#include "platform/pc_error.hpp"
#include "platform/staged_switch.hpp"
#include "temporary_folder.hpp"

namespace kestrave::kvdisk {
namespace {

namespace fs = std::filesystem;

// The disks in the source tree: the fixture's install is copied from them, and the tests compare
// untouched files with them.
const fs::path content = fs::path(KESTRAVE_SOURCE_DIR) / "content";

// Binary mode keeps the CR LF line ends and the closing 0x1A byte as they are on disk. A file that
// cannot be opened reads as "", so a test that cares whether a file is there asks fs::exists.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Ten question blocks, the number a quiz must have. Each block ends its last line, and the "\n"
// put before blocks 2 to 10 then makes the empty line that parts them.
std::string quiz_text() {
  std::string text;
  for (int i = 0; i < 10; ++i)
    text += std::string(i > 0 ? "\n" : "") + "Q: Asked?\nQ:\nA: One\nA: Two\nA: Three\nA: Four\nA: Five\nRIGHT: 2\n";
  return text;
}

// An install as `cmake --install` leaves it: bin/ with the programs and
// share/kestrave/disk-a with both disks and the links to the programs.
struct Kvdisk : ::testing::Test {
  // Folders come first, since an ofstream creates none. mine() is not made here: several tests
  // need add-reading to find no drive A there.
  Kvdisk() {
    fs::create_directories(root() / "bin");
    fs::create_directories(drive_a());
    std::ofstream(root() / "bin" / "kvtrain") << "a program";
    // Both disks go flat into one folder, as drive A holds them. copy_file throws on a target that
    // exists, so a file name found on both disks would stop the fixture here.
    for (const char* disk : {"program-disk", "readings-disk"})
      for (const auto& entry : fs::directory_iterator(content / disk))
        fs::copy_file(entry.path(), drive_a() / entry.path().filename());
    fs::create_symlink(root() / "bin" / "kvtrain", drive_a() / "KVTRAIN.EXE");
    // Eight words in two paragraphs, with curly quotes in UTF-8. On the disk they are expected as
    // apostrophes, where double quotes enclose each line.
    put("text.txt", "A text of \xE2\x80\x9Cmy own\xE2\x80\x9D.\n\nIts second paragraph.\n");
    put("quiz.txt", quiz_text());
  }

  fs::path root() const { return folder.path() / "install"; }
  fs::path drive_a() const { return root() / "share" / "kestrave" / "disk-a"; }
  fs::path mine() const { return folder.path() / "mine"; }

  // Replaces the whole file. The temporary stream closes at the end of the statement, so the bytes
  // are written before the next run reads them.
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  }
  std::string at(const std::string& name) const { return (folder.path() / name).string(); }

  // Runs one command in this process and returns its exit status. Both streams are emptied first,
  // so out and err hold the last run's text only; a test must look at them before it runs the next
  // command.
  int run(const std::vector<std::string>& args, std::map<std::string, std::string> variables = {},
          const testing::StepHook& step = {}) {
    out.str("");
    err.str("");
    // The lookup answers from the test's map alone: a variable the test does not give is nullopt,
    // even if the shell running the tests has set it. A variable given as "" stays distinct from
    // an unset one, which the KESTRAVE_DRIVE_B case needs.
    const Environment environment{root() / "bin",
                                  [variables](const std::string& name) -> std::optional<std::string> {
                                    const auto v = variables.find(name);
                                    if (v == variables.end()) return std::nullopt;
                                    return v->second;
                                  },
                                  step};
    return run_kvdisk(args, environment, out, err);
  }

  // Adds text.txt to mine() as the given reading. By default one quiz file is named, which serves
  // for both of the reading's quizzes.
  int add(int number, const std::vector<std::string>& more = {"--quiz1", "quiz.txt"},
          const testing::StepHook& step = {}) {
    std::vector<std::string> args = {"add-reading", "--disk", mine().string(), "--number", std::to_string(number)};
    // Only these two names become paths in the test's folder; options such as --no-quiz pass
    // through unchanged. The text follows last, as the operand.
    for (const auto& arg : more) args.push_back(arg == "quiz.txt" || arg == "text.txt" ? at(arg) : arg);
    args.push_back(at("text.txt"));
    return run(args, {}, step);
  }

  // Sorted because directory_iterator gives no fixed order, so that two listings compare as
  // vectors. The order is by byte: capitals come before small letters, and a leading dot before
  // both.
  std::vector<std::string> names(const fs::path& dir) const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }

  kestrave::testing::TemporaryFolder folder;
  std::ostringstream out;
  std::ostringstream err;
};

// Starts with no mine() at all, so the command has to copy the installed drive A before it puts
// the reading in.
TEST_F(Kvdisk, AddReadingMakesANewDriveAWithTheReadingThatPassesTheCheck) {
  ASSERT_EQ(add(4), 0) << err.str();
  // The first line is screen lines, then words: two lines of text and the empty one between them
  // make 3, and 5 + 3 words make 8.
  EXPECT_EQ(contents(mine() / "r4"), "3,8\r\n\"A text of 'my own'.\"\r\n\"\"\r\n\"Its second paragraph.\"\r\n\x1a");
  EXPECT_EQ(contents(mine() / "q4-1"), contents(mine() / "q4-2"));
  EXPECT_EQ(contents(mine() / "r5"), contents(content / "readings-disk" / "r5"));  // the rest as installed
  // canonical follows links, so the two are equal only if the new folder has a link to the
  // program; a copied program would resolve to its own path in mine().
  EXPECT_EQ(fs::canonical(mine() / "KVTRAIN.EXE"), fs::canonical(root() / "bin" / "kvtrain"));
  EXPECT_NE(out.str().find("r4: 8 words, 3 screen lines"), std::string::npos) << out.str();

  // A whole disk gives status 0 and no output at all.
  EXPECT_EQ(run({"check", mine().string()}), 0) << out.str();
  EXPECT_EQ(out.str(), "");
  // Nothing of the work is left beside the disk.
  EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"install", "mine", "quiz.txt", "text.txt"}));
}

// The first add-reading, killed after each step of the copy of drive A
// and of the reading's switch: the trainer finds no disk, or a whole drive
// A with the installed reading or the new one; the next run makes the
// disk whole with its reading and leaves nothing of the killed one beside.
TEST_F(Kvdisk, AFirstAddReadingKilledAtEveryStepIsFinishedByTheTrainersReadAndByTheNextRun) {
  // Throws if the command returns a failure, so that a refused add is not taken for one that ran
  // to its end.
  const testing::HookedRun first_add = [&](const testing::StepHook& step) {
    if (add(4, {"--no-quiz"}, step) != 0) throw std::runtime_error(err.str());
  };
  // This run goes through to the end and leaves the finished disk in mine(). Its listing and its
  // r4 are read now, as the model for the loop, which removes the folder.
  const std::vector<std::string> steps = testing::steps_of(first_add);
  const std::vector<std::string> whole = names(mine());
  const std::string new_r4 = contents(mine() / "r4");
  const std::string installed_r4 = contents(drive_a() / "r4");
  // Pins the sequence the flags below rely on: the copy is made first, put in place exactly once,
  // and the journal's removal ends the run.
  ASSERT_EQ(steps.front(), "copy made");
  ASSERT_EQ(std::count(steps.begin(), steps.end(), "copy in place"), 1);
  ASSERT_EQ(steps.back(), "journal removed");

  // Both flags stay true once their step has passed. From "copy in place" on, the folder is there;
  // from "journal written" on, the new reading counts, even if its files are not all switched yet.
  bool made = false;
  bool decided = false;
  const fs::path saved = folder.path() / "saved";
  for (std::size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE("killed after: " + steps[k]);
    made = made || steps[k] == "copy in place";
    decided = decided || steps[k] == "journal written";
    std::error_code ignored;
    // Each round starts without a drive A, so the killed run is a first add-reading every time.
    fs::remove_all(mine(), ignored);
    ASSERT_TRUE(testing::killed_at(k, first_add));
    EXPECT_EQ(fs::exists(mine()), made);
    if (made) {
      // The trainer's read may itself finish the switch. The folder is saved as the kill left it,
      // so that the next add-reading can be tried on that same state and not on the one the
      // trainer leaves.
      testing::save_folder(mine(), saved);
      Drives drives(mine().string(), mine().string());
      try {
        // The reading is added with --no-quiz, so the installed q4-1 must be there before the
        // decision and gone after it, together with the change of r4.
        EXPECT_EQ(drives.exists("q4-1"), !decided);
        EXPECT_EQ(drives.read_file("r4"), decided ? new_r4 : installed_r4);
      } catch (const PcError& e) {
        // Recorded as a failure and not thrown on, so the round goes on to the listing and to the
        // next run.
        ADD_FAILURE() << "the trainer's read: " << e.what();
      }
      // Before the journal, the installed reading with its quizzes, and
      // the killed run's stage until the next run.
      std::vector<std::string> seen = names(mine());
      // The finished disk has no quizzes for reading 4, so before the decision they are added to
      // the expected names. After it nothing is filtered out of seen: a leftover ".kvdisk-" name
      // would then fail the test.
      std::vector<std::string> expected = whole;
      if (!decided) {
        std::erase_if(seen, [](const std::string& name) { return name.starts_with(".kvdisk-"); });
        expected.insert(expected.end(), {"q4-1", "q4-2"});
        std::sort(expected.begin(), expected.end());
      }
      EXPECT_EQ(seen, expected);
      // Back to the state of the kill. The saved folder must go as well, or the listing of the
      // test's folder below would show it.
      testing::restore_folder(saved, mine());
      fs::remove_all(saved);
    }
    // Covers the rounds killed before "copy in place" too, where mine() is missing and this run
    // has to make it, leaving no unfinished copy beside it.
    ASSERT_EQ(add(4, {"--no-quiz"}), 0) << err.str();
    EXPECT_EQ(names(mine()), whole);
    EXPECT_EQ(contents(mine() / "r4"), new_r4);
    EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"install", "mine", "quiz.txt", "text.txt"}));
  }
}

TEST_F(Kvdisk, AReadingOnPaperGetsItsPrintedText) {
  // Reading 12 is read on paper: r12 holds the word count alone, without a count of lines or the
  // text, and the text goes to r12.txt with plain LF line ends.
  ASSERT_EQ(add(12), 0) << err.str();
  EXPECT_EQ(contents(mine() / "r12"), "8\r\n\x1a");
  EXPECT_EQ(contents(mine() / "r12.txt"), "READING 12 (8 WORDS)\n\nA text of 'my own'.\n\nIts second paragraph.\n");
}

TEST_F(Kvdisk, ARefusedReadingLeavesEveryDiskAsItWas) {
  // E2 opens a three-byte character, but only one continuation byte follows before the full stop.
  // "Three " takes columns 1 to 6 of the third line, hence 3:7.
  put("text.txt", "One.\nTwo.\nThree \xE2\x98.\n");
  EXPECT_EQ(add(4), 1);
  EXPECT_EQ(err.str(), "kvdisk: " + at("text.txt") + ":3:7: this is not UTF-8 text\n");
  EXPECT_FALSE(fs::exists(mine())) << "a drive A was made for a refused reading";

  // The same rule on a drive A that exists: the text is good this time and the quiz is refused, so
  // neither the old r4 nor the list of files may change.
  put("text.txt", "Fine.\n");
  ASSERT_EQ(add(4), 0);
  const std::vector<std::string> before = names(mine());
  const std::string r4 = contents(mine() / "r4");
  put("quiz.txt", "Q: Only one question\n");
  EXPECT_EQ(add(4), 1);
  EXPECT_NE(err.str().find("quiz.txt: the quiz has 1 question blocks instead of 10"), std::string::npos) << err.str();
  EXPECT_EQ(contents(mine() / "r4"), r4);
  EXPECT_EQ(names(mine()), before);
}

TEST_F(Kvdisk, TheNewFilesReplaceTheOldOnesWhateverTheirCase) {
  ASSERT_EQ(add(4), 0);
  // Makes a disk with names in capitals. The new r4 must take the place of R4 and not stand beside
  // it. The checks need a file system that tells capitals from small letters; elsewhere R4 would
  // still be found as r4.
  fs::rename(mine() / "r4", mine() / "R4");
  fs::rename(mine() / "q4-1", mine() / "Q4-1");
  put("text.txt", "Another text.\n");
  ASSERT_EQ(add(4), 0) << err.str();
  EXPECT_FALSE(fs::exists(mine() / "R4"));
  EXPECT_FALSE(fs::exists(mine() / "Q4-1"));
  EXPECT_EQ(contents(mine() / "r4"), "1,2\r\n\"Another text.\"\r\n\x1a");
}

// A reading with neither quiz is self-rated, and the disk is whole; one
// quiz without the other is a quiz missing.
TEST_F(Kvdisk, NoQuizRemovesTheReadingsOldQuizzes) {
  ASSERT_EQ(add(14, {"--no-quiz"}), 0) << err.str();
  EXPECT_TRUE(fs::exists(mine() / "r14"));
  EXPECT_FALSE(fs::exists(mine() / "q14-1"));
  EXPECT_FALSE(fs::exists(mine() / "q14-2"));
  EXPECT_EQ(run({"check", mine().string()}), 0);
  EXPECT_EQ(out.str(), "");
  // q3-1 stays, so reading 3 has one quiz of its two; reading 14, with neither, gave no message
  // above.
  fs::remove(mine() / "q3-2");
  EXPECT_EQ(run({"check", mine().string()}), 1);
  EXPECT_EQ(out.str(), "q3-2: missing\n");
}

TEST_F(Kvdisk, AFolderThatIsNotADriveATakesNoReading) {
  // An absent folder would be filled from the install, but one that exists must already be a
  // readings disk, and it stays empty when refused.
  fs::create_directories(mine());
  EXPECT_EQ(add(4), 1);
  EXPECT_NE(err.str().find("not a readings disk (no kvrx2)"), std::string::npos) << err.str();
  EXPECT_TRUE(fs::is_empty(mine()));

  // remove takes only an empty folder, which the refused run has left. The new one has its KVRX2
  // in capitals, and that is accepted: the refusal is now about Q4-2, a folder where a quiz file
  // has to go.
  fs::remove(mine());
  fs::create_directories(mine() / "Q4-2");
  std::ofstream(mine() / "KVRX2") << "\"READING\"\r\n\x1a";
  EXPECT_EQ(add(4), 1);
  EXPECT_NE(err.str().find("is a folder, not a file of the disk"), std::string::npos) << err.str();
  EXPECT_EQ(names(mine()), (std::vector<std::string>{"KVRX2", "Q4-2"}));
}

TEST_F(Kvdisk, CheckNamesEachProblem) {
  fs::create_directories(mine());
  std::ofstream(mine() / "kvrx2") << "\"READING\"\r\n\x1a";
  // The first line claims 1 line and 5 words, but "one two" has 2. Only the start of the output is
  // compared, as the other missing files follow.
  std::ofstream(mine() / "r1", std::ios::binary) << "1,5\r\n\"one two\"\r\n\x1a";
  EXPECT_EQ(run({"check", mine().string()}), 1);
  EXPECT_TRUE(out.str().starts_with("r1: W is 5 but the lines hold 2 words\nr2: missing\n")) << out.str();
}

TEST_F(Kvdisk, ExportPrintsTheStudentsRecords) {
  const fs::path data = folder.path() / "home" / "kestrave" / "disk-b";
  // With XDG_DATA_HOME set to home, this is the folder export reads when no --data is given.
  fs::create_directories(data);
  // A student file is one line of 30 fields: the name, 7 dates, and 22 numbers. The first number,
  // 2 here, is one more than the records in the .dat file.
  std::string student = "\"JO SMITH\",\"12/23/26\"";
  for (int i = 0; i < 6; ++i) student += ",\"00/00/00\"";
  student += ",2";
  for (int i = 0; i < 17; ++i) student += ",0";
  student += ",1,1,1,1\r\n\x1a";
  // The file is named by the first three characters of the student's name, with the space of "JO "
  // written as a hyphen.
  std::ofstream(data / "JO-", std::ios::binary) << student;
  // One record of 31 bytes without a line end. Speeds stand as maximum, average, minimum and are
  // exported the other way round; the effective speed is 300 * 90 / 100 = 270.
  std::ofstream(data / "JO-.dat", std::ios::binary) << "12/23/26C   4 320 300 280 1  90";

  const std::map<std::string, std::string> home = {{"XDG_DATA_HOME", (folder.path() / "home").string()}};
  EXPECT_EQ(run({"export", "JO SMITH"}, home), 0) << err.str();
  EXPECT_EQ(out.str(),
            "student,number,date,kind,exercise,minimum,average,maximum,quiz,comprehension,effective\n"
            "JO SMITH,1,2026-12-23,C,C   4,280,300,320,1,90,270\n");
  EXPECT_EQ(run({"export", "--json", "--data", data.string(), "JO SMITH"}), 0) << err.str();
  EXPECT_EQ(out.str(),
            "{\"student\":\"JO SMITH\",\"number\":1,\"date\":\"2026-12-23\",\"kind\":\"C\",\"exercise\":\"C   4\","
            "\"minimum\":280,"
            "\"average\":300,\"maximum\":320,\"quiz\":1,\"comprehension\":90,\"effective\":270}\n");

  // The last four bytes of the 31 are now a space, ESC, "[" and "2". The row is still exported,
  // with comprehension and effective speed empty, and the status is 1. The message shows ESC as
  // \x1B, so the raw byte does not reach the terminal.
  std::ofstream(data / "JO-.dat", std::ios::binary) << "12/23/26C   4 320 300 280 1 \x1b[2J";
  EXPECT_EQ(run({"export", "--data", data.string(), "JO SMITH"}), 1);
  EXPECT_EQ(out.str(),
            "student,number,date,kind,exercise,minimum,average,maximum,quiz,comprehension,effective\n"
            "JO SMITH,1,2026-12-23,C,C   4,280,300,320,1,,\n");
  EXPECT_EQ(err.str(), "kvdisk: " + (data / "JO-.dat").string() +
                           ": record 1: the comprehension \" \\x1B[2\" is not one a record holds\n");
  // Without a student file not even the CSV heading is printed.
  EXPECT_EQ(run({"export", "--data", data.string(), "ANN"}), 1);
  EXPECT_EQ(err.str(), "kvdisk: no student \"ANN\" in " + data.string() + "\n");
  EXPECT_EQ(out.str(), "");
}

TEST_F(Kvdisk, ExportRefusesAnotherStudentsFileOfTheSameFirstLetters) {
  const fs::path data = folder.path() / "disk-b";
  fs::create_directories(data);
  std::string student = "\"Hana Okafor\",\"12/23/26\"";
  for (int i = 0; i < 6; ++i) student += ",\"00/00/00\"";
  student += ",2";
  for (int i = 0; i < 17; ++i) student += ",0";
  student += ",1,1,1,1\r\n\x1a";
  std::ofstream(data / "Han", std::ios::binary) << student;
  std::ofstream(data / "Han.dat", std::ios::binary) << "12/23/26C   4 320 300 280 1  90";

  // "Hank Jones" leads to the same file name, Han, so the name inside the file has to decide.
  EXPECT_EQ(run({"export", "--data", data.string(), "Hank Jones"}), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "kvdisk: no student \"Hank Jones\" in " + data.string() + " (its student file Han is Hana Okafor's)\n");
  // Capitals change neither the file that is found nor the refusal; below, the right name in
  // capitals is accepted and printed as the file spells it.
  EXPECT_EQ(run({"export", "--data", data.string(), "HANK JONES"}), 1);
  EXPECT_EQ(err.str(),
            "kvdisk: no student \"HANK JONES\" in " + data.string() + " (its student file Han is Hana Okafor's)\n");
  EXPECT_EQ(run({"export", "--json", "--data", data.string(), "HANA OKAFOR"}), 0) << err.str();
  EXPECT_TRUE(out.str().starts_with("{\"student\":\"Hana Okafor\",\"number\":1,")) << out.str();
}

TEST_F(Kvdisk, PlotAndSummaryLeaveADamagedRecordOutAndNameIt) {
  const fs::path data = folder.path() / "data";
  fs::create_directories(data);
  std::string student = "\"JO SMITH\",\"07/01/85\",\"07/22/85\",\"00/00/00\"";
  for (int i = 0; i < 4; ++i) student += ",\"00/00/00\"";
  student += ",5,200,300,400";
  for (int i = 0; i < 14; ++i) student += ",0";
  student += ",1,1,1,1\r\n\x1a";
  std::ofstream(data / "JO-", std::ios::binary) << student;
  // Records 1 and 3 are whole. Record 4 has asterisks in place of its three speeds, so it has no
  // average to plot.
  std::ofstream(data / "JO-.dat", std::ios::binary) << "07/01/85C   1 250 200 150 1  80"
                                                    << "07/08/85C   2 300 250 200 1  9x"  // its comprehension damaged
                                                    << "07/15/85C   3 350 300 250 2  90"
                                                    << "07/22/85D   1************SR  80";  // no average speed
  const std::string records = (data / "JO-.dat").string();
  // One message for each record left out, in file order, then their count. Both summary and plot
  // must print exactly this.
  const std::string named = "kvdisk: " + records +
                            ": record 2: the comprehension \"  9x\" is not one a record holds\n" +
                            "kvdisk: " + records + ": record 4: no average speed or no comprehension to show\n" +
                            "kvdisk: " + records + ": 2 records left out\n";

  // From 200 on July 1 to 300 on July 15 is 100 in two weeks, a trend of 50.0 a week. Two more
  // weeks at that rate reach the 400 of the student file, hence the goal date of July 29.
  EXPECT_EQ(run({"summary", "--json", "--data", data.string(), "JO SMITH"}), 1);
  EXPECT_EQ(out.str(),
            "{\"kind\":\"C\",\"name\":\"on-screen reading\",\"results\":2,\"first_date\":\"1985-07-01\","
            "\"first_speed\":200,\"first_comprehension\":80,\"latest_date\":\"1985-07-15\",\"latest_speed\":300,"
            "\"latest_comprehension\":90,\"best_speed\":300,\"best_speed_comprehension\":90,\"best_comprehension\":90,"
            "\"trend\":50.0,\"goal_reached_date\":null,\"goal_date\":\"1985-07-29\"}\n");
  EXPECT_EQ(err.str(), named);

  // The status is 1 because of the records left out, yet the chart of the other two is written.
  EXPECT_EQ(run({"plot", "--data", data.string(), "JO SMITH", "--out", at("chart.svg")}), 1);
  EXPECT_EQ(out.str(), at("chart.svg") + ": a chart of 2 results\n");
  EXPECT_EQ(err.str(), named);
  EXPECT_NE(contents(at("chart.svg")).find("<svg"), std::string::npos);

  // An extension the chart is not written as is a usage error, refused
  // before the records are read.
  EXPECT_EQ(run({"plot", "--data", data.string(), "JO SMITH", "--out", at("chart.gif")}), 2);
  EXPECT_EQ(err.str(), "kvdisk: " + at("chart.gif") +
                           ": the chart is written as .png, .svg or .pdf, not \".gif\"\n"
                           "Try 'kvdisk plot --help' for more information.\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(fs::exists(at("chart.gif")));
}

TEST_F(Kvdisk, UsageErrorsExitWithTwoInOneLineAndAHint) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
    const char* hint;  // the help the hint names
  };
  // The messages are parts of the expected line, found anywhere in it. The reading numbers 0 and
  // 21 lie just outside both ends of 1 to 20.
  const std::vector<Case> cases = {
      {{}, "no command given", "kvdisk --help"},
      {{"format"}, "unknown command 'format'", "kvdisk --help"},
      {{"--bogus"}, "unrecognized option '--bogus'", "kvdisk --help"},
      {{"--version", "x"}, "extra operand 'x'", "kvdisk --help"},
      {{"-h", "export"}, "extra operand 'export'", "kvdisk --help"},
      {{"add-reading", "--number", "3", "t.txt", "--no-quiz"}, "needs --disk DIR", "kvdisk add-reading --help"},
      {{"add-reading", "--disk", "d", "t.txt", "--no-quiz"}, "needs --number N", "kvdisk add-reading --help"},
      {{"add-reading", "--disk", "d", "--number", "21", "t.txt", "--no-quiz"},
       "1 to 20, not \"21\"",
       "kvdisk add-reading --help"},
      {{"add-reading", "--disk", "d", "--number", "0", "t.txt", "--no-quiz"},
       "1 to 20, not \"0\"",
       "kvdisk add-reading --help"},
      {{"quiz", "3"}, "quiz needs --disk DIR", "kvdisk quiz --help"},
      {{"quiz", "--disk", "d"}, "quiz takes one reading number", "kvdisk quiz --help"},
      {{"quiz", "--disk", "d", "--quiz", "3", "4"}, "--quiz takes 1 or 2, not \"3\"", "kvdisk quiz --help"},
      {{"quiz", "--disk", "d", "21"}, "1 to 20, not \"21\"", "kvdisk quiz --help"},
      {{"add-reading", "--disk", "d", "--number", "3", "--no-quiz", "--quiz1", "q", "t.txt"},
       "cannot go together",
       "kvdisk add-reading --help"},
      {{"add-reading", "--disk", "d", "--number", "3", "--no-quiz"}, "one TEXT file", "kvdisk add-reading --help"},
      {{"add-reading", "--disk", "d", "--number", "3", "--quiz1"},
       "--quiz1 needs a value",
       "kvdisk add-reading --help"},
      {{"check"}, "check takes one folder", "kvdisk check --help"},
      {{"check", "a", "b"}, "check takes one folder", "kvdisk check --help"},
      {{"export"}, "one student name", "kvdisk export --help"},
      {{"export", "--csv", "JO"}, "unrecognized option '--csv'", "kvdisk export --help"},
      {{"plot", "JO"}, "plot needs --out FILE", "kvdisk plot --help"},
      {{"plot", "--out", "c.png"}, "plot takes one student name", "kvdisk plot --help"},
      {{"plot", "JO", "--out"}, "--out needs a file", "kvdisk plot --help"},
      {{"plot", "JO", "--out", "p.txt"},
       "p.txt: the chart is written as .png, .svg or .pdf, not \".txt\"",
       "kvdisk plot --help"},
      {{"plot", "JO", "--out", "chart"},
       "chart: the chart is written as .png, .svg or .pdf, not \"\"",
       "kvdisk plot --help"},
      {{"summary", "JO", "ANN"}, "summary takes one student name", "kvdisk summary --help"},
      {{"summary", "--out", "c.png", "JO"}, "unrecognized option '--out'", "kvdisk summary --help"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(run(c.args), 2);
    const std::string text = err.str();
    const std::string hint = std::string("\nTry '") + c.hint + "' for more information.\n";
    EXPECT_TRUE(text.starts_with("kvdisk: ")) << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(hint)) << text;
    // The hint begins with its own line break, so the first line break of the whole text must be
    // the hint's first character.
    EXPECT_EQ(text.find('\n'), text.size() - hint.size()) << "more than one line before the hint: " << text;
    EXPECT_EQ(out.str(), "");
  }
  // Set but empty is a usage error; it is not treated like a variable that is unset.
  EXPECT_EQ(run({"export", "JO"}, {{"KESTRAVE_DRIVE_B", ""}}), 2);
  EXPECT_NE(err.str().find("KESTRAVE_DRIVE_B="), std::string::npos) << err.str();
}

TEST_F(Kvdisk, HelpAndVersion) {
  for (const char* help : {"--help", "-h"}) {
    EXPECT_EQ(run({help}), 0);
    EXPECT_TRUE(out.str().starts_with("Usage: kvdisk add-reading --disk DIR --number N")) << out.str();
    EXPECT_NE(out.str().find("\n  export       prints the progress records"), std::string::npos) << out.str();
    // The help's own forms, as the manual page gives them.
    EXPECT_NE(out.str().find("\n       kvdisk --help | -h | --version\n       kvdisk COMMAND --help | -h\n"),
              std::string::npos)
        << out.str();
    // What the commands do fits a terminal of 80 columns.
    std::istringstream lines(out.str().substr(out.str().find("\n\n")));
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80U) << line;
  }
  EXPECT_EQ(run({"--version"}), 0);
  EXPECT_TRUE(out.str().starts_with("kvdisk (Kestrave) ")) << out.str();
}

TEST_F(Kvdisk, EachCommandHasItsHelp) {
  EXPECT_EQ(run({"export", "--help"}), 0);
  EXPECT_EQ(out.str(),
            "Usage: kvdisk export [--data DIR] [--json] NAME\n"
            "\n"
            "  export       prints the progress records of the student NAME as CSV (or JSON\n"
            "               lines); DIR is the data folder (default: the trainer's drive B)\n"
            "\n"
            "Exit status: 0 done, 1 a problem in the input, 2 a usage error.\n");
  EXPECT_EQ(err.str(), "");
  // Help is given even after an operand, and the folder named, which does not exist, brings no
  // message.
  EXPECT_EQ(run({"check", "some-folder", "-h"}), 0);
  EXPECT_EQ(out.str(),
            "Usage: kvdisk check [--fix] DIR\n"
            "\n"
            "  check        checks the program and readings disk files of a drive-A folder;\n"
            "               --fix first makes its KVTRAIN.EXE and KVREPT.EXE links to the\n"
            "               installed programs again (as a copy of the folder may need)\n"
            "\n"
            "Exit status: 0 done, 1 a problem in the input, 2 a usage error.\n");
  for (const char* command : {"add-reading", "plot", "summary"}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(run({command, "--help"}), 0);
    EXPECT_TRUE(out.str().starts_with(std::string("Usage: kvdisk ") + command + " ")) << out.str();
    EXPECT_NE(out.str().find(std::string("\n  ") + command + " "), std::string::npos) << out.str();
  }
}

}  // namespace
}  // namespace kestrave::kvdisk

namespace kestrave::kvdisk {
namespace {

// A path that ends in a slash has an empty filename(), and its parent_path() is the folder itself,
// so a place beside the disk cannot be taken from it as it stands. The arguments are written out
// because add() gives the path without a slash.
TEST_F(Kvdisk, ANewFolderNamedWithATrailingSlashIsMade) {
  ASSERT_EQ(
      run({"add-reading", "--disk", mine().string() + "/", "--number", "4", "--quiz1", at("quiz.txt"), at("text.txt")}),
      0)
      << err.str();
  EXPECT_NE(contents(mine() / "r4").find("my own"), std::string::npos);
  // The new folder is the only addition: no working copy is left beside it.
  EXPECT_EQ(names(folder.path()), (std::vector<std::string>{"install", "mine", "quiz.txt", "text.txt"}));
}

}  // namespace
}  // namespace kestrave::kvdisk
