#include <gtest/gtest.h>

#include "support/trainer_run.hpp"

namespace kestrave {
namespace {

using testing::fresh_student_file;
using testing::record_file;
using testing::RunEnd;
using testing::second_us;
using testing::tones_at;
using testing::TrainerRun;

FakeMachine::Options host_on(CalendarDate date, int drives = 2) {
  FakeMachine::Options o;
  o.host_date = date;
  o.drives = drives;
  return o;
}

TEST(StartUp, TitleScreenThenTheDatePrompt) {
  FakeMachine m(host_on({1986, 1, 2}));
  TrainerRun run(m);
  m.type("7/4/85").enter();
  std::string prompt;
  m.sound().on_play = [&](const Tone&) {
    // Keeps row 2 as it stood at the first tone, before the typed date and later prompts can
    // change it.
    if (prompt.empty()) prompt = m.screen().text_at(2, 3, 36);
  };
  EXPECT_EQ(run.run(), RunEnd::script_ended);

  EXPECT_EQ(run.at(8, 23, 16), "* THE KESTRAVE *");
  EXPECT_NE(run.row(10).substr(9, 10), std::string(10, ' '));
  EXPECT_EQ(run.at(1, 1, 3), "▐▀▀");
  EXPECT_EQ(run.at(3, 2, 2), "──");
  EXPECT_EQ(run.at(25, 1, 1), "▐");
  EXPECT_EQ(run.at(25, 80, 1), "▌");
  EXPECT_EQ(run.at(12, 80, 1), "▌");
  EXPECT_EQ(prompt, "PLEASE ENTER TODAY'S DATE?(MM/DD/YY)");

  EXPECT_EQ(run.t.todays_date, "07/04/85");
  EXPECT_EQ(m.calendar().today(), (CalendarDate{1985, 7, 4}));
  EXPECT_EQ(run.t.file_open_flag, 0);
  EXPECT_EQ(run.t.data_drive_letter, "B ");
  // The date tune started in the background, at the prompt.
  ASSERT_FALSE(m.sound().played.empty());
  EXPECT_NEAR(m.sound().played[0].tone.freq_hz, 261.63, 0.01);
}

TEST(StartUp, TheDatePromptAsksUntilTheDateIsGood) {
  FakeMachine m(host_on({1986, 1, 2}));
  TrainerRun run(m);
  // Four entries are refused and the fifth is good, each taking one showing of the prompt; an
  // empty line and Esc count as refusals too.
  m.enter();                   // empty
  m.press("\x1b");             // Esc
  m.type("02/29/26").enter();  // refused: 2026 is no leap year
  m.type("13/1/85").enter();   // refused
  m.type("12-25-85").enter();
  run.run();
  EXPECT_EQ(run.t.todays_date, "12-25-85");
  EXPECT_EQ(m.calendar().today(), (CalendarDate{1985, 12, 25}));
  int date_tunes = 0;
  // The tune has this tone once, so counting it counts the prompts. The narrow band allows for a
  // frequency that is not exactly 65.41.
  for (const auto& p : m.sound().played)
    if (p.tone.freq_hz > 65.40 && p.tone.freq_hz < 65.42) ++date_tunes;
  EXPECT_EQ(date_tunes, 5);  // the prompt came five times
}

TEST(StartUp, TodaysDateIsOfThisCentury) {
  // Years 00 to 79 fall in 2000 to 2079 and 80 starts at 1980, so 12/31/79 is the latest date and
  // 1/1/80 the earliest. The text keeps the typed separator and gains leading zeros: 1-1-00
  // becomes 01-01-00.
  const struct {
    const char* typed;
    const char* todays_date;
    CalendarDate calendar;
  } cases[] = {
      {"12/23/26", "12/23/26", {2026, 12, 23}}, {"2/29/24", "02/29/24", {2024, 2, 29}},
      {"1-1-00", "01-01-00", {2000, 1, 1}},     {"12/31/79", "12/31/79", {2079, 12, 31}},
      {"1/1/80", "01/01/80", {1980, 1, 1}},
  };
  for (const auto& c : cases) {
    FakeMachine m(host_on({1986, 1, 2}));
    TrainerRun run(m);
    m.type("1/5/1984").enter();    // refused: a year of four digits
    m.type("12/23/2026").enter();  // refused as typed, not cut to 12/23/20
    m.type(c.typed).enter();
    run.run();
    EXPECT_EQ(run.t.todays_date, c.todays_date) << c.typed;
    EXPECT_EQ(m.calendar().today(), c.calendar) << c.typed;
    EXPECT_EQ(tones_at(m, 65.41), 3) << c.typed;  // the prompt came three times
  }
}

// A date the calendar cannot take is refused by the check, with its reason
// on row 24 until the next key; it never reaches the error screen.
TEST(StartUp, ADateTheCalendarCannotTakeIsRefusedWithItsReason) {
  const struct {
    const char* typed;
    const char* reason;
  } cases[] = {
      {"00/00/85", "THE MONTH IS FROM 1 TO 12"},   {"/5/27", "THE MONTH IS FROM 1 TO 12"},
      {"1/0/27", "JANUARY 2027 HAS 31 DAYS"},      {"2/30/26", "FEBRUARY 2026 HAS 28 DAYS"},
      {"1/5/2027", "TYPE THE YEAR IN TWO DIGITS"},
  };
  for (const auto& c : cases) {
    FakeMachine m(host_on({1986, 1, 2}));
    TrainerRun run(m);
    m.type(c.typed).enter();
    // Row 24 as each key of the second date is taken.
    int enters = 0;
    std::vector<std::string> row_24;
    m.scripted_keyboard().on_take = [&](const std::string& key) {
      if (enters == 1) row_24.push_back(run.at(24, 3, 40));
      if (key == "\r") ++enters;
    };
    m.type("1/5/27").enter();
    run.run();
    ASSERT_GE(row_24.size(), 2u) << c.typed;
    EXPECT_EQ(row_24[0], c.reason + std::string(40 - std::string(c.reason).size(), ' ')) << c.typed;
    EXPECT_EQ(row_24[1], std::string(40, ' ')) << c.typed;
    EXPECT_EQ(run.t.todays_date, "01/05/27") << c.typed;
    EXPECT_EQ(m.calendar().today(), (CalendarDate{2027, 1, 5})) << c.typed;
    EXPECT_EQ(tones_at(m, 65.41), 2) << c.typed;  // the prompt came twice
  }
}

// The date's first key is kept on one drive and on two, whether it comes
// at once after start-up or later. On one drive a student who types the
// date at the data-disk prompt continues that prompt with its first key:
// the date prompt takes that key as the date's first.
TEST(StartUp, TheDatesFirstKeyIsKept) {
  const struct {
    const char* what;
    int drives;
    bool enter_at_disk_prompt;
    std::int64_t first_key_after_us;
    const char* typed;
    const char* todays_date;
  } cases[] = {
      {"two drives, at once", 2, false, 0, "12/23/26", "12/23/26"},
      {"two drives, later", 2, false, 30 * second_us, "1/5/27", "01/05/27"},
      {"one drive, at once after Enter", 1, true, 0, "12/23/26", "12/23/26"},
      {"one drive, later after Enter", 1, true, 30 * second_us, "1/5/27", "01/05/27"},
      {"one drive, typed at the disk prompt", 1, false, 0, "12/23/26", "12/23/26"},
      {"one drive, typed later at the disk prompt", 1, false, 30 * second_us, "1/5/27", "01/05/27"},
  };
  for (const auto& c : cases) {
    FakeMachine m(host_on({1986, 1, 2}, c.drives));
    m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"-+0000+-\"\r\n"));
    TrainerRun run(m);
    if (c.enter_at_disk_prompt) m.enter();
    const std::string typed = c.typed;
    m.press(typed.substr(0, 1), c.first_key_after_us).type(typed.substr(1)).enter();
    run.run();
    EXPECT_EQ(run.t.todays_date, c.todays_date) << c.what;
    EXPECT_NE(run.row(2).find("FUNCTIONS"), std::string::npos) << c.what;
    EXPECT_EQ(tones_at(m, 65.41), 1) << c.what;  // the date prompt came once
  }
}

// A fast typist at the one-drive data-disk prompt, starting the date there
// or after Enter: the keys after that first come while the trainer reads
// the hand-off file, before the date prompt shows. They are the date, not
// keys to drop.
TEST(StartUp, ADateTypedFastAfterTheDataDiskPromptIsKeptWhole) {
  const struct {
    const char* at_disk_prompt;
    const char* then;
  } cases[] = {{"1", "2/23/26\r"}, {"\r", "12/23/26\r"}};
  for (const auto& c : cases) {
    FakeMachine m(host_on({1986, 1, 2}, 1));
    m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"-+0000+-\"\r\n"));
    TrainerRun run(m);
    m.press(c.at_disk_prompt);
    const std::string then = c.then;
    m.scripted_keyboard().on_take = [&](const std::string&) {
      m.scripted_keyboard().on_take = nullptr;
      for (const char ch : then) m.type_ahead(std::string(1, ch));
    };
    run.run();
    EXPECT_EQ(run.t.todays_date, "12/23/26") << then;
    EXPECT_EQ(tones_at(m, 65.41), 1) << then;
  }
}

TEST(StartUp, TakesOverTheStudentHandedBack) {
  FakeMachine m(host_on({1985, 7, 4}));
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"b:JO-\"\r\n"));
  m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
  TrainerRun run(m);
  m.enter();
  run.run();
  // This date comes from the calendar and is written with dashes; a typed one keeps its own
  // separators.
  EXPECT_EQ(run.t.todays_date, "07-04-85");
  EXPECT_EQ(run.t.file_open_flag, 1);
  EXPECT_EQ(run.t.student_file_name, "b:JO-");
  EXPECT_EQ(run.t.student.name, "JO SMITH");
  EXPECT_EQ(run.t.student.starting_date, "01/05/84");
  EXPECT_EQ(run.t.student.next_record_number, 1);
  EXPECT_EQ(run.t.student.power_counter, 1);
  // Taking over uses up the hand-off: the no-file value replaces the name, so another start would
  // ask for the date instead of opening the student again.
  EXPECT_EQ(m.file('B', "KVRXD"), record_file("\"DATA\"\r\n\"-+0000+-\"\r\n"));
  // No date prompt: no date tune.
  EXPECT_EQ(tones_at(m, 65.41), 0);
}

TEST(StartUp, TheOpenMessageWaitsForAKey) {
  FakeMachine m;
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"b:JO-\"\r\n"));
  m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
  TrainerRun run(m);
  run.run();
  EXPECT_EQ(run.at(2, 3, 50), "THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.");
  // The flag becomes 1 only after the key; while the message waits it is still 0.
  EXPECT_EQ(run.t.file_open_flag, 0);
}

TEST(StartUp, NothingToTakeOverLeadsSilentlyToTheDatePrompt) {
  const struct {
    const char* what;
    const char* handoff;  // nullptr: no hand-off file
    bool remove_disk;
  } cases[] = {
      {"no-file value", "\"DATA\"\r\n\"-+0000+-\"\r\n", false},
      {"fresh disk", "\"DATA\"\r\n", false},
      {"no hand-off file", nullptr, false},
      {"no disk", nullptr, true},
      {"name that is no DOS name", "\"DATA\"\r\n\"\"\r\n", false},
  };
  // No key is queued, so a run that met another prompt or an error screen would stop there and
  // show it on row 2.
  for (const auto& c : cases) {
    FakeMachine m;
    if (c.handoff) m.put_file('B', "KVRXD", record_file(c.handoff));
    if (c.remove_disk) m.remove_disk('B');
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(run.at(2, 3, 36), "PLEASE ENTER TODAY'S DATE?(MM/DD/YY)") << c.what;
    EXPECT_EQ(run.t.file_open_flag, 0) << c.what;
    if (c.handoff) {
      // Once both items were read the hand-off file holds the no-file value.
      const bool both_read = std::string(c.handoff).find("\r\n\"") != std::string::npos;
      // A quote right after a line end is found only when there is a second item. With DATA alone
      // the file stays as it was.
      EXPECT_EQ(m.file('B', "KVRXD"), both_read ? record_file("\"DATA\"\r\n\"-+0000+-\"\r\n") : record_file(c.handoff))
          << c.what;
    }
  }
}

TEST(StartUp, AHandOffNamingAMissingStudentKeepsTheNameAndAsksNoDate) {
  FakeMachine m;
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"b:GONE\"\r\n"));
  TrainerRun run(m);
  run.run();
  // A named but absent student file is not the same as no name: the name is kept, the student
  // stays at the default NAME, and no date is asked for.
  EXPECT_EQ(run.t.student_file_name, "b:GONE");
  EXPECT_EQ(run.t.file_open_flag, 0);
  EXPECT_EQ(run.t.student.name, "NAME");
  EXPECT_EQ(tones_at(m, 65.41), 0);
}

TEST(StartUp, OneDriveMachineAsksForTheDataDiskFirst) {
  FakeMachine m(host_on({1985, 7, 4}, 1));
  // The data disk's files are in the data folder, which is drive A's
  // while the data disk is in it.
  m.put_file('B', "KVRXD", record_file("\"DATA\"\r\n\"JO-\"\r\n"));
  m.put_file('B', "JO-", fresh_student_file("JO SMITH", "01/05/84"));
  TrainerRun run(m);
  m.press("\x1b");  // any key, Esc included, goes on
  run.run();
  EXPECT_EQ(run.t.data_drive_letter, "A ");
  EXPECT_EQ(run.at(2, 3, 50), "THE FILE IS OPEN. PRESS THE ENTER KEY TO CONTINUE.");
  // The hand-off is already reset while the open message waits, and the reset goes to the data
  // disk, not to the folder of the program disk.
  EXPECT_EQ(m.file('B', "KVRXD"), record_file("\"DATA\"\r\n\"-+0000+-\"\r\n"));
  EXPECT_FALSE(m.file('A', "KVRXD"));
}

TEST(StartUp, TheDataDiskPromptNamesTheDrive) {
  FakeMachine m(host_on({1985, 7, 4}, 1));
  TrainerRun run(m);
  run.run();
  // Without a key the prompt stays up.
  EXPECT_EQ(run.at(2, 3, 67), "INSERT YOUR K/S DATA DISK INTO DISK DRIVE A AND PRESS THE ENTER KEY");
}

TEST(StartUp, HardwareValues) {
  // Exactly two drives give B, while one, three and four give A; a PCjr with two drives gets B as
  // well. No key is queued, so the letter must be set before the first wait.
  const struct {
    bool pcjr;
    bool mono;
    int drives;
    const char* letter;
  } cases[] = {
      {false, false, 2, "B "}, {true, false, 2, "B "},  {false, true, 1, "A "},
      {false, false, 3, "A "}, {false, false, 4, "A "},
  };
  for (const auto& c : cases) {
    FakeMachine::Options o;
    o.pcjr = c.pcjr;
    o.monochrome = c.mono;
    o.drives = c.drives;
    FakeMachine m(o);
    TrainerRun run(m);
    run.run();
    EXPECT_EQ(run.t.data_drive_letter, c.letter);
  }
}

}  // namespace
}  // namespace kestrave
