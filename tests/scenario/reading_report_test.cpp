/*
 * Drives the report screen with scripted keys and checks what it shows, prints and stores. Report
 * values are first prepared from the student record, then reading_report works on them until F2
 * stores or a confirmed Esc leaves. A store touches three things that must agree: the record file
 * JO-.DAT, the student file JO- and the student held in memory. Several tests therefore compare
 * all three after a refusal or an exit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/keys.hpp"
#include "platform/pc_error.hpp"
#include "readings/reading_report.hpp"
#include "readings/report_preparation.hpp"
#include "student/student_file.hpp"
#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using namespace kestrave::testing;

// JO SMITH's student file open on a two-drive machine, dated as the
// example of the manual reading is.
struct OpenStudent {
  // The order of the members matters: run is built on m, and t refers into run.
  FakeMachine m;
  TrainerRun run{m};
  Trainer& t = run.t;
  OpenStudent() {
    hand_over_jo_smith(m);
    // Start-up runs until its keys are used up, leaving the student open. A test queues its own
    // keys only after this, and the date is set afterwards because start-up sets one itself.
    run.run();
    t.todays_date = "07/04/85";
  }
  std::string at(int r, int c, int n) { return m.screen().text_at(r, c, n); }
};

// Reading 15 with quiz 2, 8 right, 1000 words in 250 seconds.
ReportValues manual_example(const StudentRecord& s) {
  // 1000 words in 250 seconds is 1000 * 60 / 250 = 240 words a minute, and 8 right of 10 is 80%.
  return prepare_manual_report(s, {"15", "2", 15, 2}, 1000, 250, 8);
}

// A printed row: the frame's half blocks show as "*" at both ends.
std::string printed(std::vector<std::pair<int, std::string>> pieces) {
  std::string row = "*" + std::string(78, ' ') + "*";
  // Columns count from 1, so a piece at column 3 replaces from index 2. Replacing equal lengths
  // keeps the row at 80 characters.
  for (const auto& [col, text] : pieces) row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
  return row + "\r\n";
}

TEST(ReadingReport, F6PrintsTheReportAndF2StoresItsRecord) {
  OpenStudent o;
  o.m.press(keys::f6).enter().press(keys::f2);
  reading_report(o.t, manual_example(o.t.student));

  const std::string dashes27(27, '-'), dashes28(28, '-');
  std::string expected = std::string(80, '*') + "\r\n";  // row 3, the frame's rule
  // These are screen rows 4 to 24, so the ninth entry, the average, is the one other tests read on
  // row 12. Values this report does not have print as ****.
  const std::vector<std::vector<std::pair<int, std::string>>> rows = {
      {{3, "* READING AND COMPREHENSION REPORT FOR READING 15 USING QUIZ 2 *"}},
      {},
      {{3, "NAME: JO SMITH"}, {65, "DATE: 07/04/85"}},
      {},
      {{2, dashes27 + " READING SPEED RESULTS " + dashes28}},
      {},
      {{25, "READING NUMBER: M  15"}},
      {{26, "MINIMUM SPEED:  **** Words Per Minute"}},
      {{26, "AVERAGE SPEED:   240 Words Per Minute"}},
      {{26, "MAXIMUM SPEED:  **** Words Per Minute"}},
      {{18, "PREVIOUS BEST AVERAGE:     0 Words Per Minute"}},
      {{4, "BEST AND CURRENT AVERAGE DIFFERENCE:  ****%"}},
      {},
      {{2, dashes27 + " COMPREHENSION RESULTS " + dashes28}},
      {},
      {{25, "NUMBER CORRECT:     8"}},
      {{27, "NUMBER WRONG:     2"}},
      {{27, "TOTAL NUMBER:    10"}},
      {{15, "COMPREHENSION PERCENTAGE:    80%"}},
      {},
      {},
  };
  for (const auto& r : rows) expected += printed(r);
  expected += std::string(80, '*') + "\r\n";
  ASSERT_EQ(o.m.captured_printer().jobs.size(), 1u);
  EXPECT_EQ(o.m.captured_printer().jobs[0], expected);

  // The record is 31 characters without a line end: date 8, kind 1, reading number 4, three speeds
  // of 4, quiz 2 and percentage 4.
  EXPECT_EQ(o.m.file('B', "JO-.DAT"), "07/04/85M  15**** 240**** 2  80");
  EXPECT_EQ(o.t.student.best_manual_reading_speed, 240);
  EXPECT_EQ(o.t.student.next_record_number, 2);
  EXPECT_EQ(o.at(2, 2, 78), std::string(78, ' '));
}

// Other keys do nothing; Esc asks, and an answer other than Y keeps the
// report (the question's longer text gone from the prompt line).
TEST(ReadingReport, NoKeyButF2OrEscAndYLeavesIt) {
  OpenStudent o;
  o.m.press("x").enter().press(keys::f1).press(keys::esc);
  EXPECT_THROW(reading_report(o.t, manual_example(o.t.student)), ScriptEnded);
  EXPECT_EQ(o.at(2, 2, 78), " DO YOU REALLY WANT TO LEAVE WITHOUT STORING?(Y/N)" + std::string(28, ' '));
  // This is a fresh call, so N is just another key without effect. The first Esc asks, and the
  // second, not being Y, brings the report back.
  o.m.press("N").press(keys::esc).press(keys::esc);
  EXPECT_THROW(reading_report(o.t, manual_example(o.t.student)), ScriptEnded);
  EXPECT_FALSE(o.m.file('B', "JO-.DAT"));
  EXPECT_EQ(o.at(2, 2, 78), " USE THE COMMAND KEYS SHOWN BELOW" + std::string(45, ' '));
  EXPECT_EQ(o.at(25, 3, 51), "<Esc> MENU  <F2> STORE INFORMATION  <F6> PRINT PAGE");
  EXPECT_EQ(o.at(12, 26, 37), "AVERAGE SPEED:   240 Words Per Minute");

  OpenStudent kept;
  kept.m.press(keys::esc).press("n").press(keys::f2);
  reading_report(kept.t, manual_example(kept.t.student));
  EXPECT_EQ(kept.m.file('B', "JO-.DAT"), "07/04/85M  15**** 240**** 2  80");
}

// A push-up stage stopped at once by mistake gives 9999: Esc and Y leave
// it unstored, the student and the disk as they were.
TEST(ReadingReport, EscAndYLeaveWithNothingStoredOrChanged) {
  for (const char* yes : {"Y", "y"}) {
    OpenStudent o;
    const std::string file_before = *o.m.file('B', "JO-");
    const StudentRecord student_before = o.t.student;
    // 300 words in 0.301 seconds is nearly 60000 words a minute, more than four digits can show,
    // so the text is held at 9999.
    const ReportValues v = prepare_counted_report(o.t.student, ExerciseKind::push_up, 300, 0.301f, 80);
    ASSERT_EQ(v.average_text, "9999");
    o.m.press(keys::esc).press(yes);
    reading_report(o.t, v);
    EXPECT_FALSE(o.m.file('B', "JO-.DAT")) << yes;
    EXPECT_EQ(o.m.file('B', "JO-"), file_before) << yes;
    EXPECT_EQ(o.t.student.best_push_up_speed, 0) << yes;
    EXPECT_EQ(o.t.student.push_up_counter, 1) << yes;
    EXPECT_EQ(o.t.student.next_record_number, student_before.next_record_number) << yes;
    EXPECT_EQ(o.at(2, 2, 78), std::string(78, ' ')) << yes;
  }
}

TEST(ReadingReport, SelfRatedKindsShowTheirRating) {
  OpenStudent o;
  // The store counts on from the counter the disk holds.
  o.t.student.other_reading_counter = 3;
  write_student_items(o.m.drives(), "b:JO-", o.t.student);
  o.m.press(keys::f2);
  // 500 words in 100 seconds gives 300 words a minute. 64 goes in as the rating, and the record
  // carries SR where a quiz number would stand.
  reading_report(o.t, prepare_counted_report(o.t.student, ExerciseKind::non_manual, 500, 100, 64));
  EXPECT_EQ(o.at(4, 6, 70), "* READING AND COMPREHENSION RESULTS FOR OFF-LINE READINGS AND DRILLS *");
  EXPECT_EQ(o.at(10, 25, 21), "READING NUMBER: O   3");
  EXPECT_EQ(o.at(21, 27, 20), "SELF RATING :    64%");
  // Rows 19 and 22 hold the number correct and the percentage in a quiz report; a self-rated one
  // leaves them empty.
  EXPECT_EQ(o.at(19, 2, 78), std::string(78, ' '));
  EXPECT_EQ(o.at(22, 2, 78), std::string(78, ' '));
  EXPECT_EQ(o.m.file('B', "JO-.DAT"), "07/04/85O   3**** 300****SR  64");
  EXPECT_EQ(o.t.student.other_reading_counter, 4);
  EXPECT_EQ(o.t.student.best_other_reading_speed, 300);
}

// A store the disk refuses, whether at the record or at the student file
// after it, leaves the student file and the run state's bests and counters
// as they were, so nothing is half-stored and nothing waits to be written
// later.
TEST(ReadingReport, ARefusedStoreChangesNothing) {
  // A record is 31 bytes. With room for 0 the record itself is refused; with 31 it fits and the
  // student file after it fails, so the record has to be taken back.
  for (const std::uintmax_t room_for_record : {0, 31}) {
    OpenStudent o;
    const std::string file_before = *o.m.file('B', "JO-");
    const std::optional<std::string> records_before = o.m.file('B', "JO-.DAT");
    // These two files are what drive B holds at this point, so the capacity set below leaves
    // exactly room_for_record bytes.
    const std::uintmax_t used = file_before.size() + o.m.file('B', "KVRXD")->size();
    o.m.drives().set_capacity('B', used + room_for_record);
    o.m.press(keys::f2);
    const ReportValues v = prepare_counted_report(o.t.student, ExerciseKind::power, 1000, 100, 80);
    ASSERT_TRUE(v.new_best);
    try {
      reading_report(o.t, v);
      ADD_FAILURE() << "stored on a full disk";
    } catch (const PcError& e) {
      EXPECT_EQ(e.code(), err::disk_full);
    }
    EXPECT_EQ(o.m.file('B', "JO-"), file_before) << room_for_record;
    // A record file left empty counts the same as none at all.
    EXPECT_EQ(o.m.file('B', "JO-.DAT").value_or(""), records_before.value_or("")) << room_for_record;
    EXPECT_EQ(o.t.student.power_counter, 1);
    EXPECT_EQ(o.t.student.best_power_speed, 0);
    EXPECT_EQ(o.t.student.next_record_number, 1);
    EXPECT_EQ(o.t.student.last_reading_speed, 0);
  }
}

TEST(ReadingReport, APrinterFailureShowsItsErrorAndComesBack) {
  OpenStudent o;
  o.m.captured_printer().fail_code = err::out_of_paper;
  o.m.press(keys::f6).enter();
  EXPECT_THROW(reading_report(o.t, manual_example(o.t.student)), ScriptEnded);
  EXPECT_EQ(o.at(12, 30, 19), "CHECK YOUR PRINTER.");

  OpenStudent again;
  again.m.captured_printer().fail_code = err::out_of_paper;
  again.m.press(keys::f6).enter().enter();  // the error screen's key
  EXPECT_THROW(reading_report(again.t, manual_example(again.t.student)), ScriptEnded);
  EXPECT_EQ(again.at(12, 26, 37), "AVERAGE SPEED:   240 Words Per Minute");
  EXPECT_EQ(again.at(25, 3, 51), "<Esc> MENU  <F2> STORE INFORMATION  <F6> PRINT PAGE");
  // The failed print must leave the student alone. The printer is still set to fail for the F2
  // that follows, which stores all the same.
  EXPECT_EQ(again.t.student.best_manual_reading_speed, 0);
  again.m.press(keys::f2);
  reading_report(again.t, manual_example(again.t.student));
  EXPECT_EQ(again.m.file('B', "JO-.DAT"), "07/04/85M  15**** 240**** 2  80");
}

TEST(ReadingReport, WithNoStudentFileNothingIsStoredOrRaised) {
  FakeMachine m;
  answer_date_prompt(m);
  TrainerRun run(m);
  run.run();
  m.press(keys::f2).enter();
  reading_report(run.t, prepare_counted_report(run.t.student, ExerciseKind::non_manual, 500, 100, 64));
  // Without an open student file F2 changes neither memory nor disk: the counter stays at 1, the
  // best at 0 and drive B empty.
  EXPECT_EQ(run.t.student.other_reading_counter, 1);
  EXPECT_EQ(run.t.student.best_other_reading_speed, 0);
  EXPECT_TRUE(std::filesystem::is_empty(m.drive_dir('B')));
}

}  // namespace
}  // namespace kestrave
