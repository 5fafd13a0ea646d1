#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.hpp"
#include "support/readings_disk.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

// JO SMITH's file counting three records: reading 1 read on two days, the
// manual's 12 once. A fourth record past the count is never read.
void put_jo_smith_with_records(FakeMachine& m) {
  std::string student = fresh_student_file("JO SMITH", "01/05/84");
  student.replace(student.find("\"00/00/00\",1,"), 13, "\"00/00/00\",4,");
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"-+0000+-\"\r\n"));
  m.put_file('B', "JO-", student);
  m.put_file('B', "JO-.DAT",
             std::string("07-01-85C   1 400 380 350 1  70") + "07-02-85M  12**** 410****SR  80" +
                 "07-03-85C   1 500 480 450 2  90" + "07-09-85C   2 500 480 450 1  90");
  answer_date_prompt(m);
  choose(m, 1, 1);
  m.press("Y").enter().type("JO SMITH").enter();
  m.enter();  // THE FILE IS OPEN
}

// The work area and the prompt line as the key that leaves the list is
// taken, and the screen once the question is back.
struct Seen {
  std::vector<std::string> list;  // rows 2 and 4 to 19, columns 2 to 79
  std::string back;               // row 2 and row 4 back at the question
  std::string key_help;           // row 25 at the question
};

// A row's text without the blanks that end it.
std::string shown(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

// READING > On Computer (entry 1) or Off Computer (entry 2), watched.
void watch_the_list(FakeMachine& m, int menu_entry, Seen& seen) {
  m.scripted_keyboard().on_take = [&m, &seen](const std::string& key) {
    const Screen& sc = m.screen();
    if (sc.text_at(2, 3, 14) == "PRESS ANY KEY ") {
      seen.list.push_back(shown(sc.text_at(2, 2, 78)));
      for (int row = 4; row <= 19; ++row) seen.list.push_back(shown(sc.text_at(row, 2, 78)));
    } else if (key == keys::esc && !seen.list.empty()) {
      seen.back = sc.text_at(2, 3, 62) + "|" + shown(sc.text_at(4, 2, 78));
      seen.key_help = sc.text_at(25, 3, 33);
    }
  };
  choose(m, 4, menu_entry);
}

TEST(ReadingList, F1ListsTheOnScreenReadingsWithTheDayEachWasLastRead) {
  FakeMachine m;
  put_readings_marker(m);
  // Reading 1 starts with an empty line and a leading-blank marker; reading
  // 2's first line is longer than its column; reading 3 is damaged.
  m.put_file('A', "r1", reading_file(300, {"", "^The baker~ Victor~ came in at four", "MORE"}));
  m.put_file('A', "q1-1", quiz_file());
  m.put_file('A', "q1-2", quiz_file());
  m.put_file('A', "r2", reading_file(1250, {"On the first day the streets were empty and a lamp burned"}));
  m.put_file('A', "q2-2", quiz_file());
  m.put_file('A', "r3", record_file("many,lines\r\n"));
  m.put_file('A', "r4", reading_file(90, {"Your own text"}));
  put_jo_smith_with_records(m);
  Seen seen;
  watch_the_list(m, 1, seen);
  m.type("7").press(keys::f1);  // a number half typed: still to be typed after the list
  m.press("x").press(keys::esc);
  TrainerRun run(m);
  run.run();
  const std::string pointer = "\u25ba";
  EXPECT_EQ(seen.list, (std::vector<std::string>{
                           " PRESS ANY KEY TO GO BACK TO THE QUESTION",
                           "                           * THE READINGS 1 TO 10 *",
                           "",
                           " NO.  TITLE OR FIRST WORDS                        WORDS  QUIZZES     LAST READ",
                           "",
                           "   1  THE BAKER, VICTOR, CAME IN AT FOUR            300  1 AND 2     07-03-85",
                           pointer + "  2  ON THE FIRST DAY THE STREETS WERE EMPTY      1250  2           -",
                           "   3  (CANNOT BE READ)                                               -",
                           "   4  YOUR OWN TEXT                                  90  SELF-RATED  -",
                           "   5  (NOT ON THE DISK)                                              -",
                           "   6  (NOT ON THE DISK)                                              -",
                           "   7  (NOT ON THE DISK)                                              -",
                           "   8  (NOT ON THE DISK)                                              -",
                           "   9  (NOT ON THE DISK)                                              -",
                           "  10  (NOT ON THE DISK)                                              -",
                           "",
                           pointer + " THE FIRST READING YOU HAVE NOT READ YET",
                       }));
  // Back at the question: the field empty, the work area as it was.
  EXPECT_EQ(seen.back, "ENTER THE NUMBER OF THE READING YOU HAVE SELECTED?(1-10)      |");
  EXPECT_EQ(seen.key_help, "<Esc> MENU  <F1> LIST OF READINGS");
}

TEST(ReadingList, F1ListsTheManualsReadingsByTheTitlesItPrints) {
  FakeMachine m;
  put_readings_marker(m);
  for (const char* n : {"12", "14", "15"}) m.put_file('A', std::string("r") + n, record_file(" 1250\r\n"));
  m.put_file('A', "q12-1", quiz_file());
  put_jo_smith_with_records(m);
  Seen seen;
  watch_the_list(m, 2, seen);
  m.press("Y").press(keys::f1).press("x").press(keys::esc);
  TrainerRun run(m);
  run.run();
  ASSERT_EQ(seen.list.size(), 17u);
  const std::string pointer = "\u25ba";
  EXPECT_EQ(seen.list[1], "                           * THE READINGS 11 TO 20 *");
  // The first reading not read yet is the first one on the disk not read.
  EXPECT_EQ(seen.list[5], "  11  (NOT ON THE DISK)                                              -");
  EXPECT_EQ(seen.list[6], "  12  THE LONG LIFE OF THE PENCIL                  1250  1           07-02-85");
  EXPECT_EQ(seen.list[7], "  13  (NOT ON THE DISK)                                              -");
  EXPECT_EQ(seen.list[8], pointer + " 14  WHY WE STOP GETTING BETTER                   1250  SELF-RATED  -");
  EXPECT_EQ(seen.list[9], "  15  LISBON: A CITY BUILT TWICE                   1250  SELF-RATED  -");
  EXPECT_EQ(seen.back,
            "ENTER THE SELECTED READING NUMBER?(11-20)                     |"
            "                    * OFF-LINE READINGS IN THE MANUAL *");
}

}  // namespace
}  // namespace kestrave
