/*
 * Pins down the exact text of what is kept about a student: the file of thirty items, the names
 * derived from a typed name, and the fixed-width progress record. The student file cases write
 * through the drives of a FakeMachine, look at the raw bytes and read them back, so writer and
 * reader are checked against the file form as well as against each other. The name and record
 * cases call pure text functions and need no machine.
 */
#include <gtest/gtest.h>

#include "platform/fake/fake_machine.hpp"
#include "platform/pc_error.hpp"
#include "shell/disk_prompts.hpp"
#include "student/data_disk_names.hpp"
#include "student/progress_record.hpp"
#include "student/student_file.hpp"

namespace kestrave {
namespace {

TEST(StudentFile, AFreshStudentIsOneLineOfThirtyItems) {
  FakeMachine m;
  StudentRecord fresh;
  fresh.name = "JO SMITH";
  fresh.starting_date = "01/05/84";
  // The list holds pointers to the text members, so the loop fills every date not set above
  // without naming it.
  for (auto item : student_text_items)
    if (item != &StudentRecord::name && item != &StudentRecord::starting_date) fresh.*item = "00/00/00";
  write_student_items(m.drives(), "b:JO-", fresh);
  EXPECT_EQ(m.file('B', "JO-"),
            "\"JO SMITH\",\"01/05/84\",\"00/00/00\",\"00/00/00\",\"00/00/00\",\"00/00/00\",\"00/00/00\",\"00/00/00\","
            "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1,1\r\n\x1a");
  // The file was written as "b:JO-" and is read as "B:jo-": neither the drive letter nor the name
  // depends on case.
  const StudentRecord back = read_student_items(m.drives(), "B:jo-");
  EXPECT_EQ(back.name, "JO SMITH");
  EXPECT_EQ(back.best_character_date, "00/00/00");
  EXPECT_EQ(back.next_record_number, 1);
  EXPECT_EQ(back.power_counter, 1);
}

TEST(StudentFile, FractionsAreKeptAndAShortFileFails) {
  FakeMachine m;
  StudentRecord r;
  r.name = "A";
  r.goal_speed = 35.6f;
  r.best_reading_speed = 312.5432f;
  write_student_items(m.drives(), "b:A", r);
  EXPECT_NE(m.file('B', "A")->find(",35.6,312.5432,"), std::string::npos);
  EXPECT_FLOAT_EQ(read_student_items(m.drives(), "b:a").goal_speed, 35.6f);

  // Four items stand where thirty are needed; the reader must fail instead of filling the rest
  // with defaults.
  m.put_file('B', "SHORT", "\"X\",\"01/01/85\",1,2\r\n\x1a");
  EXPECT_THROW(read_student_items(m.drives(), "b:SHORT"), PcError);
}

// A number no single-precision value holds reads as the largest single of
// its sign, so it shows, stores and reads back as a number, never as an
// infinity that the number text would turn into 0.
TEST(StudentFile, ANumberBeyondTheSingleRangeReadsAsTheLargestSingle) {
  FakeMachine m;
  // Eight texts and two numbers make ten items, and the twenty commas lead on to item 30, the 2.5.
  // The nineteen items between are empty and read as 0. The D in -1D300 marks an exponent just as
  // E does.
  m.put_file('B', "BIG",
             "\"X\",\"01/01/85\",\"\",\"\",\"\",\"\",\"\",\"\",1E+77,-1D300" + std::string(20, ',') + "2.5\r\n\x1a");
  const StudentRecord big = read_student_items(m.drives(), "b:BIG");
  EXPECT_EQ(big.next_record_number, 3.4028235e38f);
  EXPECT_EQ(big.starting_speed, -3.4028235e38f);
  EXPECT_EQ(big.power_counter, 2.5f);
  write_student_items(m.drives(), "b:BIG", big);
  EXPECT_NE(m.file('B', "BIG")->find("\",3.402823E+38,-3.402823E+38,0,"), std::string::npos);
}

TEST(Names, StemsOfTypedNames) {
  // The stem comes from the first three characters, with blanks turned into "-". A small "b:" is
  // dropped after that cut, so "b:XYZ" leaves just "X", while a capital "B:" stays.
  const struct {
    const char* typed;
    const char* stem;
  } cases[] = {{"JO SMITH", "JO-"}, {"A B", "A-B"}, {"A BCD", "A-B"}, {"AL", "AL"}, {"Z", "Z"},
               {"  X", "--X"},      {"b:XYZ", "X"}, {"B:XYZ", "B:X"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(file_name_stem(c.typed), c.stem) << c.typed;
  EXPECT_EQ(progress_file_name("b:JO-"), "b:JO-.dat");
  EXPECT_EQ(handoff_file_name("b:"), "b:kvrxd");
}

TEST(ProgressRecord, LabelsAndTheManualReadingExample) {
  EXPECT_EQ(exercise_label(ExerciseKind::on_screen, 5), "C   5");
  EXPECT_EQ(exercise_label(ExerciseKind::push_up, 12), "U  12");
  EXPECT_EQ(exercise_label(ExerciseKind::manual, 15), "M  15");
  EXPECT_EQ(exercise_label(ExerciseKind::push_down, 999), "D 999");
  EXPECT_EQ(exercise_label(ExerciseKind::non_manual, 1000), "O1000");
  // The number is right-aligned in four places, and a longer one keeps its last four digits, so
  // the label stays five characters wide.
  EXPECT_EQ(exercise_label(ExerciseKind::power, 123456), "P3456");

  ExerciseResult r;
  r.kind = ExerciseKind::manual;
  r.label = exercise_label(ExerciseKind::manual, 15);
  r.maximum_text = "****";
  r.average_text = " 240";
  r.minimum_text = "****";
  r.comprehension_text = "  80";
  r.quiz_number = 2;
  // The columns are date 8, label 5, maximum, average and minimum 4 each, quiz 2 and comprehension
  // 4, 31 in all.
  EXPECT_EQ(progress_record("07/04/85", r), "07/04/85M  15**** 240**** 2  80");
  r.kind = ExerciseKind::push_down;
  // The kind decides the quiz columns: a push_down result shows "SR" there even though quiz_number
  // is still 2. The label is taken as stored, so it keeps its M.
  EXPECT_EQ(progress_record("07-04-85", r), "07-04-85M  15**** 240****SR  80");
  r.label = "TOO LONG LABEL";
  EXPECT_EQ(progress_record("07-04-85", r).size(), 31u);
}

}  // namespace
}  // namespace kestrave
