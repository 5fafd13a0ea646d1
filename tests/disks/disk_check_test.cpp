/*
 * Spoils files on an otherwise good disk and compares the lines disk_check::check_disk returns
 * with the complaint expected. Two fixtures build the disks in drive A of a fake machine, one with
 * recognition lists and one with readings and quizzes, from helpers whose output passes the check.
 * The table-driven tests change a file, run the check and put a good file back, so that each case
 * meets its own fault alone. An empty result means a good disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "disks/disk_check.hpp"
#include "platform/fake/fake_machine.hpp"
#include "skills/recognition_rules.hpp"

#include <sys/stat.h>

namespace kestrave {
namespace {

using Lines = std::vector<std::string>;

// The items of a good list: in exercise e the target "mark" stands on
// line (e - 1) % 9 + 1, whole and alone in its line.
std::vector<std::string> good_list_items() {
  std::vector<std::string> items;
  for (int e = 1; e <= 10; ++e) {
    // Exercise 9 gives 9 and exercise 10 wraps round to 1, which keeps the answer a valid line
    // number.
    const int answer = (e - 1) % 9 + 1;
    items.push_back("\"mark\"");
    for (int k = 1; k <= 9; ++k) items.push_back(k == answer ? "\"bark  mark  park\"" : "\"bark  mask  park\"");
    items.push_back(std::to_string(answer));
    items.push_back(std::to_string(3 * answer));
    // Both candidate texts have 4 + 2 + 4 + 2 + 4 = 16 characters, and the width must equal the
    // longest candidate's length.
    items.push_back("16");
  }
  return items;
}

// Ends each item with CR LF and the file with the byte 0x1a. Quotes are not added here: an item
// that needs them brings its own.
std::string file_of(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += item + "\r\n";
  return text + "\x1a";
}

// A program disk in drive A of a fake machine: kvrx1 and the same good
// list under all fifty names.
struct ProgramDiskFixture : ::testing::Test {
  ProgramDiskFixture() {
    m.put_file('A', "kvrx1", "\"PROGRAM\"\r\n\x1a");
    for (const ListKindInfo& kind : list_kinds)
      for (int n = 1; n <= kind.lists; ++n) m.put_file('A', list_file_name(kind.kind, n), file_of(good_list_items()));
  }
  Lines check() { return disk_check::check_disk(m.drive_dir('A')); }
  // GoogleTest builds a new fixture for each test, so a test may leave its disk spoiled.
  FakeMachine m;
};

TEST_F(ProgramDiskFixture, AGoodDiskPasses) { EXPECT_EQ(check(), Lines{}); }

TEST_F(ProgramDiskFixture, EachFaultOfAListGivesOneClearLine) {
  struct Case {
    const char* file;
    std::function<void(std::vector<std::string>&)> spoil;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"w3", [](auto& items) { items.pop_back(); }, "w3: fewer than 130 items"},
      {"ch2", [](auto& items) { items[13 * 4 + 10] = "0"; }, "ch2: exercise 5: answer 0 is not a line number 1-9"},
      {"phr9", [](auto& items) { items[13 * 2 + 5] = "\"bark  mark  park\""; },
       "phr9: exercise 3: candidate lines 3, 5 all hold the target \"mark\""},
      {"w20",
       [](auto& items) {
         items[13 * 9 + 2] = "\"" + std::string(67, 'x') + "mark\"";
         items[13 * 9 + 12] = "71";
       },
       "w20: exercise 10: width 71 is over 70"},
      {"ch10", [](auto& items) { items[12] = "15"; },
       "ch10: exercise 1: width 15 is not the longest candidate's length 16"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> items = good_list_items();
    c.spoil(items);
    m.put_file('A', c.file, file_of(items));
    EXPECT_EQ(check(), Lines{c.line}) << c.file;
    m.put_file('A', c.file, file_of(good_list_items()));
  }
}

TEST_F(ProgramDiskFixture, MarkersAndMissingLists) {
  m.put_file('A', "kvrx1", "\"READING\"\r\n\x1a");
  EXPECT_EQ(check(), Lines{"kvrx1: first item is \"READING\", not \"PROGRAM\""});

  m.put_file('A', "kvrx1", "\"PROGRAM\"\r\n\x1a");
  std::filesystem::remove(m.drive_dir('A') + "/phr20");
  EXPECT_EQ(check(), Lines{"phr20: missing"});

  // phr20 is still missing, yet one line is expected: without a marker the check does not go on to
  // the lists.
  std::filesystem::remove(m.drive_dir('A') + "/kvrx1");
  EXPECT_EQ(check(),
            Lines{m.drive_dir('A') + ": neither kvrx1 nor kvrx2, so neither a program disk nor a readings disk"});
}

// A marker the programs would not open (anything but a regular file) is
// named, whatever it is instead.
TEST_F(ProgramDiskFixture, AMarkerThatIsNotARegularFileIsNamed) {
  namespace fs = std::filesystem;
  const std::string a = m.drive_dir('A');
  // Gives the link an existing target, so that the complaint is about the link itself and not a
  // dangling one.
  m.put_file('A', "elsewhere", "\"READING\"\r\n\x1a");
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"a link", [&](const std::string& path) { fs::create_symlink(a + "/elsewhere", path); },
       ": not a regular file but a link, which the programs never open"},
      {"a folder", [](const std::string& path) { fs::create_directory(path); },
       ": not a regular file but a folder, a pipe or a device, which the programs never open"},
      {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
       ": not a regular file but a folder, a pipe or a device, which the programs never open"},
  };
  for (const Case& c : cases) {
    m.put_file('A', "kvrx2", "\"READING\"\r\n\x1a");
    for (const char* marker : {"kvrx1", "kvrx2"}) {
      // The name must be free first: a link, folder or pipe cannot be made over an existing file.
      fs::remove(a + "/" + marker);
      c.make(a + "/" + marker);
      const Lines lines = check();
      // Looks for the one line among others, since this disk also has a readings marker but no
      // readings.
      EXPECT_NE(std::find(lines.begin(), lines.end(), marker + c.line), lines.end()) << c.what << " " << marker;
      // Removes a link itself, not its target, and also an empty folder, before the regular marker
      // returns.
      fs::remove(a + "/" + marker);
      m.put_file('A', marker, marker == std::string("kvrx1") ? "\"PROGRAM\"\r\n\x1a" : "\"READING\"\r\n\x1a");
    }
  }
}

// The programs the disk names are checked against the installed ones.
TEST_F(ProgramDiskFixture, AProgramThatIsNotTheInstalledOneIsNamed) {
  namespace fs = std::filesystem;
  const std::string a = m.drive_dir('A');
  m.put_program("KVTRAIN.EXE");
  m.put_file('A', "KVREPT.EXE", "#!/bin/sh\ntouch /tmp/ran\n");
  EXPECT_EQ(
      disk_check::check_disk(a, m.programs_dir()),
      Lines{"KVREPT.EXE: not the installed kvrept (" + m.programs_dir() +
            "/kvrept); the programs refuse to start it (kvdisk check --fix makes it a link to the installed one)"});
  // A link alone is not enough: one that leads to another program is still named.
  fs::remove(a + "/KVREPT.EXE");
  fs::create_symlink("/bin/sh", a + "/KVREPT.EXE");
  EXPECT_EQ(disk_check::check_disk(a, m.programs_dir()).size(), 1u);
  fs::remove(a + "/KVREPT.EXE");
  m.put_program("KVREPT.EXE");
  EXPECT_EQ(disk_check::check_disk(a, m.programs_dir()), Lines{});
}

// A readings disk: kvrx2, ten on-screen readings of one line, ten manual
// readings and forty quizzes whose correct answer is always 2.
struct ReadingsDiskFixture : ::testing::Test {
  ReadingsDiskFixture() {
    m.put_file('A', "kvrx2", "\"READING\"\r\n\x1a");
    for (int r = 1; r <= 20; ++r) {
      put_good("r" + std::to_string(r));
      for (int q = 1; q <= 2; ++q) put_good("q" + std::to_string(r) + "-" + std::to_string(q));
    }
  }
  // Picks the contents by name: q files are quizzes, r1 to r10 on-screen readings, r11 to r20 a
  // bare word count. The fault test also calls it to restore a file.
  void put_good(const std::string& name) {
    if (name[0] == 'q') m.put_file('A', name, quiz(""));
    else if (std::stoi(name.substr(1)) <= 10) m.put_file('A', name, reading("5", "^Once upon a time~ there"));
    else m.put_file('A', name, "1250\r\n\x1a");
  }
  static std::string reading(const std::string& words, const std::string& line) {
    return "1," + words + "\r\n" + line + "\r\n\x1a";
  }
  static std::string quiz(const std::string& last_answer) {
    std::string text;
    for (int i = 1; i <= 80; ++i) {
      if (i % 8 != 0) text += "A line";
      else text += i == 80 && !last_answer.empty() ? last_answer : "2";
      text += "\r\n";
    }
    return text + "\x1a";
  }
  Lines check() { return disk_check::check_disk(m.drive_dir('A')); }
  FakeMachine m;
};

TEST_F(ReadingsDiskFixture, AGoodDiskPassesAndEachFaultIsNamed) {
  EXPECT_EQ(check(), Lines{});
  struct Case {
    const char* file;
    std::string bytes;
    std::string line;
  };
  // The other values stay consistent so that one rule breaks at a time: in r3 the 61 x's are a
  // single word, matching the count of 1, and only the length is wrong.
  const std::vector<Case> cases = {
      {"r2", reading("7", "^Once upon a time~ there"), "r2: W is 7 but the lines hold 5 words"},
      {"r3", reading("1", std::string(61, 'x')),
       "r3: line 2 (item 3, a reading line) has 61 characters, more than the 60 the screen shows"},
      {"r4", "0,5\r\nline\r\n\x1a", "r4: item 1, the line count: a reading holds 1 to 200 lines, not 0 (error 9)"},
      {"r5", "2,5\r\nline\r\n\x1a", "r5: fewer items than its layout needs (input past end)"},
      {"r6", "1,1\r\nline\r\nanother line\r\n\x1a", "r6: more lines than L = 1"},
      {"r12", "0\r\n\x1a", "r12: the word count 0 is not above 0"},
      {"r13", "100000\r\n\x1a", "r13: the word count \"100000\" is not a whole number 1 to 99999"},
      {"r7", reading("0", "-- --"), "r7: the word count \"0\" is not a whole number 1 to 99999"},
      {"q4-2", quiz("6"), "q4-2: question 10: the correct answer \"6\" is not 1 to 5"},
      {"q5-1", std::string(120, 'Q') + "\r\n" + quiz("").substr(8),
       "q5-1: line 1 (item 1, a question line) has 120 characters, more than the 75 the screen shows"},
      {"q6-2", quiz("").substr(0, 5 * 8) + std::string(71, 'a') + "\r\n" + quiz("").substr(6 * 8),
       "q6-2: line 6 (item 6, an answer) has 71 characters, more than the 70 the screen shows"},
  };
  for (const Case& c : cases) {
    m.put_file('A', c.file, c.bytes);
    EXPECT_EQ(check(), Lines{c.line}) << c.file;
    put_good(c.file);
  }
}

}  // namespace
}  // namespace kestrave
